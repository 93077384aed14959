#pragma once

#include <QString>
#include <QStringList>

namespace Quorvel {

//! The quick replies put into the reply being written, each once, in the order they went in: they
//! are reported as used once that reply went out.
class CannedResponseUsage {
public:
    [[nodiscard]] const QStringList &pendingIds() const { return m_pendingIds; }

    void noteInserted(const QString &id);
    //! A draft emptied by hand (not by a send running) forgets them.
    void draftChanged(const QString &draft, bool isSending);
    //! A send takes the draft as it stands: the replies in it so far are the ones it carries.
    void sendStarted();
    //! The send went out: the ids it carried, which are then forgotten; replies put in while it
    //! ran stay for the next one. Called on the send's success, never guessed from the draft: text
    //! typed while sending stays in it.
    [[nodiscard]] QStringList takeSent();

    bool operator==(const CannedResponseUsage &) const = default;

private:
    QStringList m_pendingIds;
    //! How many of the pending ids the running send carries.
    qsizetype m_sendingCount = 0;
};

} // namespace Quorvel
