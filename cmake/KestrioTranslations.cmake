# Text catalogues. Texts are looked up by dotted id (qtTrId / qsTrId, or the kit's localizedKitString)
# with the English default on a `//%` line before the call. A catalogue has one .ts file per app
# language in the i18n/ folder beside its sources, compiled into the target's resources as
# ":/i18n/<catalogue>_<code>.qm". lrelease gives a text without translation its English default.
#
# `cmake --build <dir> --target update_translations` brings the committed .ts files up to date.

set(KESTRIO_LANGUAGE_CODES en zh_Hans zh_Hant ja ko es fr vi th ms hi ur)

# kestrio_add_translations(<target> CATALOGUE <name> SOURCES <files>... [BASE_DIR <dir>]
#                          [LUPDATE_OPTIONS <options>...])
#
# BASE_DIR holds the i18n/ folder and is where includes are looked up (default: the current folder).
#
# Also extracts the texts the sources use now into ${KESTRIO_EXTRACTED_TEXTS_DIR}/<name>.ts (target
# <name>_extracted_texts), so that a test can hold the compiled catalogues to the sources.
set(KESTRIO_EXTRACTED_TEXTS_DIR "${CMAKE_BINARY_DIR}/extracted-texts")

function(kestrio_add_translations target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "CATALOGUE;BASE_DIR" "SOURCES;LUPDATE_OPTIONS")
    if(NOT arg_BASE_DIR)
        set(arg_BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    list(TRANSFORM arg_SOURCES PREPEND "${CMAKE_CURRENT_SOURCE_DIR}/" REGEX "^[^/]")

    set(ts_files)
    foreach(code IN LISTS KESTRIO_LANGUAGE_CODES)
        list(APPEND ts_files "${arg_BASE_DIR}/i18n/${arg_CATALOGUE}_${code}.ts")
    endforeach()
    qt_add_translations(${target}
        TS_FILES ${ts_files}
        SOURCES ${arg_SOURCES}
        LUPDATE_OPTIONS -locations none -no-obsolete ${arg_LUPDATE_OPTIONS}
        LRELEASE_OPTIONS -idbased -silent)

    set(extracted "${KESTRIO_EXTRACTED_TEXTS_DIR}/${arg_CATALOGUE}.ts")
    add_custom_command(OUTPUT "${extracted}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${KESTRIO_EXTRACTED_TEXTS_DIR}"
        COMMAND "${CMAKE_COMMAND}" -E rm -f "${extracted}"
        COMMAND Qt6::lupdate -silent -locations none -I "${arg_BASE_DIR}" ${arg_LUPDATE_OPTIONS}
            ${arg_SOURCES} -ts "${extracted}"
        DEPENDS ${arg_SOURCES} Qt6::lupdate
        COMMENT "Extracting the texts of the ${arg_CATALOGUE} sources"
        VERBATIM)
    add_custom_target(${arg_CATALOGUE}_extracted_texts DEPENDS "${extracted}")
endfunction()
