#pragma once

#include <QObject>
#include <QSet>
#include <QUrl>

namespace Kestrio {

class AttachmentDownloadRegistry;

//! The attachment addresses outside the workspace's trusted storage that the agent chose to load.
//! Whole addresses, compared exactly: agreeing to one file allows neither other files of its host
//! nor the same file under another address. Kept in memory only, and forgotten whenever the
//! download registry resets (a workspace switch, a sign-out), so a new account asks again.
//! Main thread only.
class ExternalAttachmentConsent : public QObject {
    Q_OBJECT

public:
    //! The process's record, made on first use and emptied by the shared registry's resets.
    [[nodiscard]] static ExternalAttachmentConsent &shared();

    //! Empty; forgets everything when `registry` resets.
    explicit ExternalAttachmentConsent(AttachmentDownloadRegistry &registry, QObject *parent = nullptr);

    [[nodiscard]] bool isAllowed(const QUrl &url) const { return m_allowed.contains(url); }
    [[nodiscard]] const QSet<QUrl> &allowed() const { return m_allowed; }
    void allow(const QUrl &url);

signals:
    void allowedChanged();

private:
    void forgetAll();

    QSet<QUrl> m_allowed;
};

} // namespace Kestrio
