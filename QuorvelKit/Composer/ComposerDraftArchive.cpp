/*
 * Turns the two maps of drafts and translation targets into the bytes of the drafts file and back,
 * and trims them. encoded() and read() mirror each other through encodeMap and decodeMap, which
 * leave an entry's own fields to its toJson and fromJson. Reading does not enforce the caps: a
 * file with 60 drafts keeps them all in memory until a caller prunes after its next insert.
 */
#include "QuorvelKit/Composer/ComposerDraftArchive.h"

#include "QuorvelKit/Networking/DecodingError.h"
#include "QuorvelKit/Networking/QuorvelJSON.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace Quorvel {

namespace {

template<typename Entry>
QJsonObject encodeMap(const QMap<QString, Entry> &map)
{
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), it.value().toJson());
    return object;
}

// One damaged entry (a missing key, a wrong type) costs only itself.
template<typename Entry>
QMap<QString, Entry> decodeMap(const QJsonValue &value, const QString &name)
{
    QMap<QString, Entry> map;
    // A missing or mistyped member gives an empty map, so a file without "translationTargets"
    // still yields its drafts.
    if (!value.isObject())
        return map;
    const QJsonObject object = value.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!it.value().isObject())
            continue;
        try {
            // The reader gets the path of the entry, "drafts." followed by its key, so an error
            // raised inside can name the place. The throw comes before the insert, which keeps
            // half-read entries out of the map.
            map.insert(it.key(), Entry::fromJson(JSONReader(it.value().toObject(), name + u'.' + it.key())));
        } catch (const DecodingError &) {
        }
    }
    return map;
}

} // namespace

QByteArray ComposerDraftArchive::encoded() const
{
    const QJsonObject root{
        {u"version"_s, 1},
        {u"drafts"_s, encodeMap(drafts)},
        {u"translationTargets"_s, encodeMap(translationTargets)},
    };
    return QuorvelJSON::compact(root);
}

std::optional<ComposerDraftArchive> ComposerDraftArchive::read(const QByteArray &bytes)
{
    // Empty bytes would fail to parse and look like a damaged file, so they are answered before
    // the parser sees them.
    if (bytes.isEmpty())
        return ComposerDraftArchive{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    return ComposerDraftArchive{
        .drafts = decodeMap<ComposerDraft>(root.value(u"drafts"), u"drafts"_s),
        .translationTargets
        = decodeMap<DraftTranslationTargetChoice>(root.value(u"translationTargets"), u"translationTargets"_s),
    };
}

bool ComposerDraftArchive::removeKeysStartingWith(const QString &prefix)
{
    // Both maps share the same keys, so one comparison of the total covers a removal from either.
    const qsizetype before = entryCount();
    drafts.removeIf([&](const auto &entry) { return entry.key().startsWith(prefix); });
    translationTargets.removeIf([&](const auto &entry) { return entry.key().startsWith(prefix); });
    return entryCount() != before;
}

namespace {

// Brings a map of dated entries down to `limit`, oldest first; equal dates go in key order.
template<typename Entry>
void pruneOldest(QMap<QString, Entry> &entries, qsizetype limit)
{
    if (entries.size() <= limit)
        return;
    QList<QString> keys = entries.keys();
    // Keys come sorted, so a stable sort by date leaves equal dates in key order.
    std::stable_sort(keys.begin(), keys.end(), [&entries](const QString &left, const QString &right) {
        return entries.value(left).updatedAt < entries.value(right).updatedAt;
    });
    // With 52 entries and a limit of 50 this removes indexes 0 and 1, the two oldest. Removal
    // waits until the sort is over because the comparison looks dates up in the map.
    for (qsizetype index = 0; index < keys.size() - limit; ++index)
        entries.remove(keys.at(index));
}

} // namespace

void ComposerDraftArchive::pruneDrafts()
{
    pruneOldest(drafts, Limits::maxDrafts);
}

void ComposerDraftArchive::pruneTranslationTargets()
{
    pruneOldest(translationTargets, Limits::maxTranslationTargets);
}

} // namespace Quorvel
