#pragma once

#include "QuorvelKit/Emoji/EmojiCatalog.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Kestrio {

//! What the emoji picker shows: the search text as typed, the chosen category and the emoji of
//! either, each with the words a screen reader says for it. Made afresh for each showing; keeps
//! no history. Main thread only.
class EmojiPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QString activeCategoryId READ activeCategoryId WRITE setActiveCategoryId NOTIFY activeCategoryIdChanged)
    //! The query holds more than white space: the results replace the categories.
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY queryChanged)
    //! {"id", "icon", "label"} per category, in catalog order.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY categoriesChanged)
    //! {"emoji", "label"} per emoji shown, in catalog order.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)
    //! What shows when nothing matches: the query exactly as typed, between quotation marks.
    Q_PROPERTY(QString noMatchText READ noMatchText NOTIFY noMatchTextChanged)

public:
    explicit EmojiPickerModel(QObject *parent = nullptr);

    [[nodiscard]] const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    [[nodiscard]] const QString &activeCategoryId() const { return m_activeCategoryId; }
    void setActiveCategoryId(const QString &id);
    [[nodiscard]] bool isSearching() const { return !m_query.trimmed().isEmpty(); }
    [[nodiscard]] QVariantList categories() const;
    [[nodiscard]] QVariantList entries() const;
    [[nodiscard]] QString noMatchText() const;
    //! The emoji shown: the search's results, or the active category's (the first one's when no
    //! category has that id).
    [[nodiscard]] QList<Quorvel::EmojiEntry> visibleEntries() const;

    //! The category's name in the app's language; its own English name for an unknown id.
    [[nodiscard]] static QString localizedLabel(const Quorvel::EmojiCategory &category);

signals:
    void queryChanged();
    void activeCategoryIdChanged();
    void entriesChanged();
    //! Their names read differently: the language changed.
    void categoriesChanged();
    void noMatchTextChanged();

private:
    QString m_query;
    QString m_activeCategoryId;
};

} // namespace Kestrio
