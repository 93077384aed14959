#include "Emoji/EmojiPickerModel.h"

#include "Controls/LanguageChange.h"

#include <QVariantMap>

using namespace Qt::Literals::StringLiterals;
using Quorvel::EmojiCategory;
using Quorvel::EmojiEntry;

namespace Kestrio {

EmojiPickerModel::EmojiPickerModel(QObject *parent)
    : QObject(parent),
      m_activeCategoryId(Quorvel::EmojiCatalog::categories().isEmpty() ? QString()
                                                                       : Quorvel::EmojiCatalog::categories().first().id)
{
    // The line quotes the query.
    connect(this, &EmojiPickerModel::queryChanged, this, &EmojiPickerModel::noMatchTextChanged);
    LanguageChange::notify(this, &EmojiPickerModel::categoriesChanged, &EmojiPickerModel::noMatchTextChanged);
}

void EmojiPickerModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    emit queryChanged();
    emit entriesChanged();
}

void EmojiPickerModel::setActiveCategoryId(const QString &id)
{
    if (id == m_activeCategoryId)
        return;
    m_activeCategoryId = id;
    emit activeCategoryIdChanged();
    emit entriesChanged();
}

QVariantList EmojiPickerModel::categories() const
{
    QVariantList list;
    for (const EmojiCategory &category : Quorvel::EmojiCatalog::categories()) {
        list.append(
            QVariantMap{{u"id"_s, category.id}, {u"icon"_s, category.icon}, {u"label"_s, localizedLabel(category)}});
    }
    return list;
}

QList<EmojiEntry> EmojiPickerModel::visibleEntries() const
{
    if (isSearching())
        return Quorvel::EmojiCatalog::search(m_query);
    const QList<EmojiCategory> &all = Quorvel::EmojiCatalog::categories();
    for (const EmojiCategory &category : all) {
        if (category.id == m_activeCategoryId)
            return category.items;
    }
    return all.isEmpty() ? QList<EmojiEntry>() : all.first().items;
}

QVariantList EmojiPickerModel::entries() const
{
    QVariantList list;
    for (const EmojiEntry &entry : visibleEntries()) {
        // Spoken as its first keyword, which is English in every language, as the search is.
        const QString label = entry.keywords.isEmpty() ? entry.emoji : entry.keywords.first();
        list.append(QVariantMap{{u"emoji"_s, entry.emoji}, {u"label"_s, label}});
    }
    return list;
}

QString EmojiPickerModel::noMatchText() const
{
    //: Shown in the emoji picker when the search finds nothing. %1 = the search text as typed
    //% "No emoji matches “%1”"
    return qtTrId("No emoji matches “%1”").arg(m_query);
}

QString EmojiPickerModel::localizedLabel(const EmojiCategory &category)
{
    if (category.id == u"smileys")
        //: Emoji picker category
        //% "Smileys"
        return qtTrId("emoji.category.smileys");
    if (category.id == u"gestures")
        //: Emoji picker category
        //% "Gestures"
        return qtTrId("emoji.category.gestures");
    if (category.id == u"hearts")
        //: Emoji picker category
        //% "Hearts"
        return qtTrId("emoji.category.hearts");
    if (category.id == u"objects")
        //: Emoji picker category (objects)
        //% "Things"
        return qtTrId("emoji.category.objects");
    if (category.id == u"symbols")
        //: Emoji picker category
        //% "Symbols"
        return qtTrId("emoji.category.symbols");
    return category.label;
}

} // namespace Kestrio
