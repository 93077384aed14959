#include "QuorvelKit/Attachments/AttachmentFileName.h"

#include <QStringList>
#include <QTextBoundaryFinder>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

constexpr qsizetype longNameBytes = 180;
constexpr qsizetype keptCharacters = 120;
constexpr qsizetype maxNameBytes = 255;

bool isUnsafe(char32_t scalar)
{
    static constexpr std::u32string_view reserved = U"/\\:?%*|\"<>";
    if (reserved.find(scalar) != std::u32string_view::npos)
        return true;
    // Control characters and every kind of line break.
    if (QChar::category(scalar) == QChar::Other_Control || scalar == 0x85 || scalar == 0x2028 || scalar == 0x2029)
        return true;
    // Invisible format characters can reverse or hide part of a name ("report\u202Efdp.exe" reads
    // as a PDF). Only the two joiners stay: emoji sequences and several scripts are written with them.
    return QChar::category(scalar) == QChar::Other_Format && scalar != 0x200C && scalar != 0x200D;
}

QString withoutLeadingDots(const QString &name)
{
    qsizetype dots = 0;
    while (dots < name.size() && name.at(dots) == u'.')
        ++dots;
    return name.mid(dots);
}

//! The grapheme boundaries of the text, from its start to its end.
QList<qsizetype> graphemeBoundaries(const QString &text)
{
    QList<qsizetype> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary())
        boundaries.append(at);
    return boundaries;
}

//! The end of the text from the grapheme boundary where at most `bytes` UTF-8 bytes (or, with
//! `characters`, at most that many graphemes) are left.
QString keepEnd(const QString &text, qsizetype characters, qsizetype bytes)
{
    const QList<qsizetype> boundaries = graphemeBoundaries(text);
    qsizetype first = std::max<qsizetype>(0, boundaries.size() - 1 - characters);
    while (first < boundaries.size() - 1 && text.mid(boundaries.at(first)).toUtf8().size() > bytes)
        ++first;
    return text.mid(boundaries.at(first));
}

} // namespace

QString localFileName(const Attachment &attachment, const std::optional<QString> &fallbackExtension)
{
    QString name;
    for (const char32_t scalar : attachment.name.toUcs4())
        name += isUnsafe(scalar) ? u"_"_s : QString::fromUcs4(&scalar, 1);
    name = withoutLeadingDots(name.trimmed());
    if (name.isEmpty())
        name = u"attachment"_s;
    if (name.toUtf8().size() > longNameBytes)
        name = keepEnd(name, keptCharacters, std::numeric_limits<qsizetype>::max());

    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0 || dot == name.size() - 1) {
        const QString extension = fallbackExtension.value_or(QString()).trimmed();
        if (!extension.isEmpty())
            name += u'.' + extension;
    }
    // The last characters may still hold more bytes than a file system takes in a name.
    if (name.toUtf8().size() > maxNameBytes) {
        name = withoutLeadingDots(keepEnd(name, name.size(), maxNameBytes));
        if (name.isEmpty())
            name = u"attachment"_s;
    }
    return name;
}

} // namespace Quorvel
