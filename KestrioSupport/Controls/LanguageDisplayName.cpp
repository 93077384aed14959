/*
 * Names a language in two ICU steps: the tag becomes an ICU locale id, and ICU is then asked for
 * that locale's name in the display language. An unusable tag, a failed lookup and an answer that
 * only repeats the code end alike in an empty string.
 */
#include "Controls/LanguageDisplayName.h"

#include <unicode/uloc.h>

#include <array>

namespace Kestrio {

namespace {

// ICU's own identifier ("zh_Hant", "pt_BR") for a BCP 47 tag; empty when it is not one.
QByteArray icuLocaleId(const QString &tag)
{
    std::array<char, ULOC_FULLNAME_CAPACITY> buffer{};
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray utf8 = tag.toUtf8();
    int32_t parsed = 0;
    const int32_t length
        = uloc_forLanguageTag(utf8.constData(), buffer.data(), static_cast<int32_t>(buffer.size()), &parsed, &status);
    // ICU can stop early at a malformed tail and still succeed, so the whole tag must have been
    // consumed.
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || parsed != utf8.size() || length <= 0)
        return {};
    return {buffer.data(), length};
}

} // namespace

QString languageDisplayName(const QString &identifier, const QString &inLanguage)
{
    const QByteArray locale = icuLocaleId(identifier);
    if (locale.isEmpty())
        return {};
    const QByteArray displayLocale = icuLocaleId(inLanguage);

    std::array<UChar, 256> name{};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayName(locale.constData(), displayLocale.constData(), name.data(),
                                               static_cast<int32_t>(name.size()), &status);
    // A name of exactly 256 units leaves no room for the terminator, which ICU reports as a
    // warning; the length test refuses it.
    if (U_FAILURE(status) || length <= 0 || length >= int32_t(name.size()))
        return {};
    const QString result = QString::fromUtf16(reinterpret_cast<const char16_t *>(name.data()), length);
    // Without data for the language ICU answers with the code itself.
    if (result.compare(QString::fromLatin1(locale), Qt::CaseInsensitive) == 0
        || result.compare(identifier, Qt::CaseInsensitive) == 0)
        return {};
    return result;
}

} // namespace Kestrio
