#pragma once

#include "Attachments/AttachmentDownloadCenter.h"
#include "Messages/MessageAttachmentPiece.h"
#include "Messages/MessageDisplayContext.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

class ExternalAttachmentConsent;

//! What one attachment of a message shows, for the view of its kind: its address resolved against
//! the account's server, whether that address may be fetched (trusted storage, or the agent agreed
//! to this exact address), the texts of the external, broken and file cards, and for a file the
//! download's state with what a click does. Follows the shared consent and the download centre.
//! Main thread only.
class AttachmentCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kestrio::MessageAttachmentPiece attachment READ attachment WRITE setAttachment NOTIFY changed)
    Q_PROPERTY(Kestrio::MessageDisplayContext *context READ context WRITE setContext NOTIFY changed)
    //! Whether the address resolves at all; a card without one shows the broken form.
    Q_PROPERTY(bool hasAddress READ hasAddress NOTIFY changed)
    //! The resolved address, only once it may be fetched; empty until then.
    Q_PROPERTY(QUrl loadableAddress READ loadableAddress NOTIFY changed)
    Q_PROPERTY(bool isTrusted READ isTrusted NOTIFY changed)
    Q_PROPERTY(bool canLoad READ canLoad NOTIFY changed)
    //! The file name, or "Attachment" for none.
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString externalDetail READ externalDetail NOTIFY changed)
    Q_PROPERTY(QString externalSource READ externalSource NOTIFY changed)
    Q_PROPERTY(QString externalAccessibleName READ externalAccessibleName NOTIFY changed)
    Q_PROPERTY(QString imageAccessibleName READ imageAccessibleName NOTIFY changed)
    Q_PROPERTY(QString brokenAccessibleName READ brokenAccessibleName NOTIFY changed)
    Q_PROPERTY(QString loadingText READ loadingText NOTIFY changed)
    Q_PROPERTY(DownloadState downloadState READ downloadState NOTIFY downloadChanged)
    //! The fraction done while downloading; below 0 while it is unknown.
    Q_PROPERTY(double downloadProgress READ downloadProgress NOTIFY downloadChanged)
    //! The file card's line under the name for its state.
    Q_PROPERTY(QString fileDetail READ fileDetail NOTIFY downloadChanged)
    Q_PROPERTY(QString fileSymbol READ fileSymbol NOTIFY changed)
    Q_PROPERTY(QString fileAccessibleName READ fileAccessibleName NOTIFY changed)
    // Voice messages and videos.
    //! A video's thumbnail from the server, when it may be fetched: trusted, or the agent agreed to
    //! it or to the video itself; empty otherwise.
    Q_PROPERTY(QUrl loadableThumbnailAddress READ loadableThumbnailAddress NOTIFY changed)

public:
    enum class DownloadState { Idle, Downloading, Ready, Failed };
    Q_ENUM(DownloadState)

    //! Over the shared consent and download centre.
    explicit AttachmentCard(QObject *parent = nullptr);
    AttachmentCard(ExternalAttachmentConsent &consent, AttachmentDownloadCenter &downloads, QObject *parent = nullptr);

    [[nodiscard]] const MessageAttachmentPiece &attachment() const { return m_attachment; }
    void setAttachment(const MessageAttachmentPiece &attachment);
    [[nodiscard]] MessageDisplayContext *context() const { return m_context; }
    void setContext(MessageDisplayContext *context);

    [[nodiscard]] const std::optional<QUrl> &address() const { return m_address; }
    [[nodiscard]] bool hasAddress() const { return m_address.has_value(); }
    [[nodiscard]] QUrl loadableAddress() const { return canLoad() ? *m_address : QUrl(); }
    [[nodiscard]] bool isTrusted() const { return m_trusted; }
    [[nodiscard]] bool canLoad() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] static QString externalDetail();
    [[nodiscard]] QString externalSource() const;
    [[nodiscard]] QString externalAccessibleName() const;
    [[nodiscard]] QString imageAccessibleName() const;
    [[nodiscard]] static QString brokenAccessibleName();
    [[nodiscard]] static QString loadingText();
    [[nodiscard]] DownloadState downloadState() const;
    [[nodiscard]] double downloadProgress() const;
    [[nodiscard]] QString fileDetail() const;
    [[nodiscard]] QString fileSymbol() const { return symbolGlyph(symbolName(m_attachment.attachment)); }
    [[nodiscard]] QString fileAccessibleName() const;

    //! The symbol of a file card: by the attachment's MIME type, or by its name's extension when the
    //! type says nothing; "doc" when neither is known.
    [[nodiscard]] static QString symbolName(const Quorvel::Attachment &attachment);
    //! How the app draws a symbol name.
    [[nodiscard]] static QString symbolGlyph(const QString &symbolName);

    //! The agent agreed to load this exact address.
    Q_INVOKABLE void allowExternal();
    //! A click on the image: it opens full screen.
    Q_INVOKABLE void openImage();
    //! A click on the file card: downloads an idle or failed file, shows a ready one, and does
    //! nothing while it downloads.
    Q_INVOKABLE void handleTap();
    Q_INVOKABLE void cancelDownload();

    // Voice messages and videos.
    [[nodiscard]] QUrl loadableThumbnailAddress() const;
    //! Hands the address to the desktop's browser: at once when trusted, else after the agent confirms.
    Q_INVOKABLE void openInBrowser();

signals:
    void changed();
    void downloadChanged();

private:
    void resolve();
    void downloadStateChanged(const QUrl &url);

    ExternalAttachmentConsent &m_consent;
    AttachmentDownloadCenter &m_downloads;
    MessageAttachmentPiece m_attachment;
    QPointer<MessageDisplayContext> m_context;
    QMetaObject::Connection m_serverConnection;
    std::optional<QUrl> m_address;
    bool m_trusted = false;
};

} // namespace Kestrio
