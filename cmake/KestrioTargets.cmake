# Shared settings of every target the project builds itself.

# Headers that nearly every translation unit pulls in; precompiled once for the whole build (by
# KestrioPrecompiledHeaders, below) and reused by every target.
set(KESTRIO_PCH_HEADERS
    <QtCore/QByteArray>
    <QtCore/QDateTime>
    <QtCore/QHash>
    <QtCore/QJsonArray>
    <QtCore/QJsonDocument>
    <QtCore/QJsonObject>
    <QtCore/QJsonValue>
    <QtCore/QList>
    <QtCore/QObject>
    <QtCore/QPointer>
    <QtCore/QString>
    <QtCore/QUrl>
    <optional>
    <variant>
    <memory>
    <functional>
    <stop_token>
)

function(_kestrio_compile_settings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
    # GCC's optimiser reports a std::optional<QString> it cannot follow as maybe uninitialized: a
    # known false positive, kept as a warning so that an optimised build is not stopped by it.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-Wno-error=maybe-uninitialized>)
    endif()
    # In a unity build every source is an included file, for which GCC reports each coroutine whose
    # frame holds a type of the source's own anonymous namespace: nothing another unit could see.
    if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
    if(KESTRIO_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
            -fno-sanitize-recover=undefined)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
    # Coverage for libFuzzer everywhere; only the fuzz targets themselves link its driver. -O1 keeps
    # the inputs per second up. clang 14 cannot emit the function-type check's prologue for some
    # coroutines, hence no "function".
    if(KESTRIO_FUZZ)
        target_compile_options(${target} PRIVATE -O1 -fsanitize=fuzzer-no-link,address,undefined
            -fno-sanitize=function -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
endfunction()

# The one precompiled header. A target can reuse it only when it compiles with the same options, so
# this target takes the same settings; -Winvalid-pch (with -Werror) stops the build if one differs.
add_library(KestrioPrecompiledHeaders STATIC "${CMAKE_CURRENT_LIST_DIR}/PrecompiledHeaders.cpp")
_kestrio_compile_settings(KestrioPrecompiledHeaders)
target_link_libraries(KestrioPrecompiledHeaders PRIVATE Qt6::Core)
target_precompile_headers(KestrioPrecompiledHeaders PRIVATE ${KESTRIO_PCH_HEADERS})

# kestrio_configure_target(<target> [HEADERS <headers>...])
#
# The project's compile settings, and the common precompiled header, or with HEADERS one of the
# target's own.
function(kestrio_configure_target target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS")
    _kestrio_compile_settings(${target})
    if(arg_HEADERS)
        target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
    else()
        target_precompile_headers(${target} REUSE_FROM KestrioPrecompiledHeaders)
    endif()
endfunction()

