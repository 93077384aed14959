#include "QuorvelKit/Models/TextDirection.h"

#include "QuorvelKit/Models/UnicodeScalars.h"

#include <QChar>

#include <array>

namespace Quorvel {

namespace {

// Hebrew, Arabic, Syriac, Thaana, NKo and their neighbours; the presentation forms; the historic
// right-to-left scripts of the supplementary planes (Adlam among them).
constexpr std::array<ScalarRange, 5> rightToLeftBlocks{{
    {0x0590, 0x08FF},
    {0xFB1D, 0xFDFF},
    {0xFE70, 0xFEFF},
    {0x10800, 0x10FFF},
    {0x1E800, 0x1EFFF},
}};

bool isLetter(char32_t scalar)
{
    switch (QChar::category(scalar)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
        return true;
    default:
        return false;
    }
}

} // namespace

TextDirection detectTextDirection(QStringView text)
{
    for (const char32_t scalar : UnicodeScalars(text)) {
        if (!isLetter(scalar))
            continue;
        return isInAnyRange(scalar, rightToLeftBlocks) ? TextDirection::rightToLeft : TextDirection::leftToRight;
    }
    return TextDirection::leftToRight;
}

} // namespace Quorvel
