#pragma once

#include "QuorvelKit/Composer/ComposerDraftScope.h"
#include "QuorvelKit/Composer/ComposerDraftStore.h"

#include <QPointer>
#include <QString>

#include <optional>

namespace Kestrio {

//! One conversation's draft in the store, under the account it was saved for. A send keeps it, so
//! that what went out leaves the stored draft even when the composer is gone by the time it did.
class StoredDraft {
public:
    StoredDraft(Quorvel::ComposerDraftStore &store, Quorvel::ComposerDraftScope scope, QString conversationId);

    //! What is left of `draft` once `sent` went out: the text typed after it, without the break
    //! that separated them. None when the sent text itself was edited meanwhile: nothing goes then.
    [[nodiscard]] static std::optional<QString> afterSend(const QString &draft, const QString &sent);

    //! Takes the sent text out of the stored draft and keeps its mode; a draft left blank goes.
    void removeSent(const QString &sent) const;
    //! Joins the text to the end of the stored draft with `join` (before, text, after), keeping its
    //! mode; without a stored draft the text alone becomes one, as a reply.
    void insertAtEnd(const QString &text, QString (*join)(const QString &, const QString &, const QString &)) const;

private:
    QPointer<Quorvel::ComposerDraftStore> m_store;
    Quorvel::ComposerDraftScope m_scope;
    QString m_conversationId;
};

} // namespace Kestrio
