#pragma once

#include "QuickReplies/CannedResponseListModel.h"
#include "QuickReplies/CannedResponseStore.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

//! The store's quick replies that match a query, best first, and what a list of them shows: a
//! loading line, the failure, the empty workspace, the no-match line or the rows. Refiltered at
//! every change of the query or the store; nothing is asked of the server.
class CannedResponseResults : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kestrio::CannedResponseStore *store READ store WRITE setStore NOTIFY storeChanged)
    //! What the agent typed: the shortcut after "/" inline, the search field's text in the picker.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    //! The most rows shown; below 0 for every match.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY queryChanged)
    //! Inline the query is quoted with its "/", as typed; the picker quotes its search text.
    Q_PROPERTY(bool isInline READ isInline WRITE setInline NOTIFY queryChanged)
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(Content content READ content NOTIFY contentChanged)
    Q_PROPERTY(QString noMatchText READ noMatchText NOTIFY noMatchTextChanged)

public:
    enum class Content { Loading, Failed, Empty, NoMatch, Rows };
    Q_ENUM(Content)

    explicit CannedResponseResults(QObject *parent = nullptr);

    //! What a list shows for the store's phase, whether it holds any response, and whether any matches.
    [[nodiscard]] static Content contentFor(CannedResponseStore::Phase phase, bool hasItems, bool hasMatches);

    [[nodiscard]] CannedResponseStore *store() const { return m_store; }
    void setStore(CannedResponseStore *store);
    [[nodiscard]] const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    [[nodiscard]] int limit() const { return m_limit.value_or(-1); }
    void setLimit(int limit);
    [[nodiscard]] bool isInline() const { return m_isInline; }
    void setInline(bool isInline);
    [[nodiscard]] CannedResponseListModel *rows() { return &m_rows; }
    [[nodiscard]] Content content() const { return m_content; }
    [[nodiscard]] QString noMatchText() const;

signals:
    void storeChanged();
    void queryChanged();
    void contentChanged();
    void noMatchTextChanged();
    //! The rows were matched anew (another query or list): a choice among them starts again.
    void refiltered();

private:
    void refilter();

    QPointer<CannedResponseStore> m_store;
    QString m_query;
    std::optional<int> m_limit;
    bool m_isInline = false;
    CannedResponseListModel m_rows;
    Content m_content = Content::Loading;
    QMetaObject::Connection m_itemsConnection;
    QMetaObject::Connection m_phaseConnection;
};

} // namespace Kestrio
