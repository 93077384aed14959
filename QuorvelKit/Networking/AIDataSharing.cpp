#include "QuorvelKit/Networking/AIDataSharing.h"

#include "QuorvelKit/Networking/WireEnum.h"

#include <QStringList>

namespace Quorvel::AIDataSharing {

namespace {

constexpr WireEnum<Purpose, 2> purposeTexts({
    {Purpose::dictation, u"dictation"},
    {Purpose::translation, u"translation"},
});

} // namespace

QString rawValue(Purpose purpose)
{
    return purposeTexts.toWire(purpose);
}

std::optional<Purpose> purposeFromRawValue(QStringView rawValue)
{
    return purposeTexts.fromWire(rawValue);
}

std::optional<Purpose> purpose(const QString &method, const QString &path)
{
    const QString verb = method.toUpper();
    if (verb == u"GET" || verb == u"HEAD")
        return std::nullopt;
    // At most two pieces around the first "?", empty ones dropped; the first that is left counts.
    const qsizetype question = path.indexOf(u'?');
    QStringList pieces = question < 0 ? QStringList{path} : QStringList{path.left(question), path.mid(question + 1)};
    pieces.removeAll(QString());
    const QString beforeQuery = pieces.isEmpty() ? path : pieces.first();
    const QStringList segments = beforeQuery.split(u'/', Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return std::nullopt;
    const QString last = segments.last().toLower();
    if (last == u"transcribe")
        return Purpose::dictation;
    if (last == u"translate" || last == u"translate-draft")
        return Purpose::translation;
    return std::nullopt;
}

} // namespace Quorvel::AIDataSharing
