#include "QuorvelKit/Models/MessageTypesetting.h"

#include "QuorvelKit/Models/UnicodeScalars.h"

#include <algorithm>
#include <array>

namespace Quorvel::MessageTypesetting {

namespace {

constexpr std::array<ScalarRange, 16> complexScriptBlocks{{
    {0x0600, 0x06FF}, // Arabic
    {0x0700, 0x077F}, // Syriac
    {0x0780, 0x07BF}, // Thaana
    {0x0860, 0x0DFF}, // Syriac supplement to Sinhala, the Indic scripts among them
    {0x0E00, 0x0FFF}, // Thai, Lao, Tibetan
    {0x1000, 0x109F}, // Myanmar
    {0x1780, 0x17FF}, // Khmer
    {0x19E0, 0x19FF}, // Khmer symbols
    {0x1A20, 0x1AAF}, // Tai Tham
    {0x1B00, 0x1B7F}, // Balinese
    {0x1CD0, 0x1CFF}, // Vedic extensions
    {0xA8E0, 0xA8FF}, // Devanagari extended
    {0xA980, 0xA9FF}, // Javanese
    {0xAA60, 0xAA7F}, // Myanmar extended-A
    {0xFB50, 0xFDFF}, // Arabic presentation forms-A
    {0xFE70, 0xFEFF}, // Arabic presentation forms-B
}};

// Primary language subtags of the app languages whose own script needs shaping.
constexpr std::array<QStringView, 3> shapingLanguages{u"th", u"hi", u"ur"};

QString primarySubtag(QString identifier)
{
    return identifier.replace(QLatin1Char('_'), QLatin1Char('-'))
        .split(QLatin1Char('-'), Qt::SkipEmptyParts)
        .value(0)
        .toLower();
}

} // namespace

bool containsComplexScript(QStringView text)
{
    const UnicodeScalars scalars(text);
    return std::any_of(scalars.begin(), scalars.end(),
                       [](char32_t scalar) { return isInAnyRange(scalar, complexScriptBlocks); });
}

std::optional<QString> typesettingLanguage(QStringView text, const QStringList &preferredLanguages)
{
    const bool prefersShaping
        = std::any_of(preferredLanguages.begin(), preferredLanguages.end(), [](const QString &identifier) {
              const QString subtag = primarySubtag(identifier);
              return std::find(shapingLanguages.begin(), shapingLanguages.end(), subtag) != shapingLanguages.end();
          });
    if (!prefersShaping || containsComplexScript(text))
        return std::nullopt;
    return QStringLiteral("en");
}

} // namespace Quorvel::MessageTypesetting
