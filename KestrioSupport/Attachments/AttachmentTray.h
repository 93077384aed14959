#pragma once

#include "Attachments/ImagePayload.h"
#include "Attachments/PendingSource.h"
#include "QuorvelKit/Attachments/UploadAPI.h"
#include "QuorvelKit/Models/Attachment.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QUrl>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <exception>
#include <memory>
#include <optional>

namespace Kestrio {

class AppSession;

//! The attachments of the reply being written, one row per item in the order they came: each is
//! prepared and uploaded as soon as it is admitted (at most ten per message), and only ready
//! items go with the reply. Picks, pastes and retries run side by side; the items of one pick one
//! after another. Every step finds its item by id afresh, so a removal in between only drops the
//! step's result (the upload itself runs to its end). Main thread only.
class AttachmentTray : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The conversation screen makes its tray.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    //! The last partial-add, limit or failure text; empty for none.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    //! Whether another pick may add anything.
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY countChanged)
    //! Where the chooser of pictures opens: the desktop has no photo library, the Pictures folder stands for it.
    Q_PROPERTY(QUrl picturesFolder READ picturesFolder CONSTANT)

public:
    //! The most attachments one message carries.
    static constexpr int maxItems = Quorvel::AttachmentLimits::maxAttachmentsPerMessage;

    enum State { Preparing, Uploading, Ready, Failed };
    Q_ENUM(State)

    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        StateRole,
        ProgressRole,
        ProgressTextRole,
        FailureRole,
        PreviewRole,
        HasPreviewRole,
        ExtensionRole,
        //! Failed with its bytes kept, so that trying again can send them.
        CanRetryRole,
    };

    struct Item {
        QUuid id;
        QString name;
        QImage preview;
        State state = State::Preparing;
        //! From 0 to 1 while uploading.
        double progress = 0;
        //! The failure's text while failed.
        QString failure;
        //! While ready.
        std::optional<Quorvel::Attachment> attachment;
        //! From the end of the preparation until the upload succeeds: what a retry sends again.
        std::optional<ImagePayload> payload;
        //! Where the item uploads: the account that picked it, whichever is active later.
        std::optional<Quorvel::UploadAPI> uploader;
        //! How far the upload got: a retry takes it up at the step that failed.
        std::shared_ptr<Quorvel::UploadStage> stage;
    };

    explicit AttachmentTray(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<Item> &items() const { return m_items; }
    [[nodiscard]] int count() const { return int(m_items.size()); }
    [[nodiscard]] const QString &problem() const { return m_problem; }
    [[nodiscard]] bool canAdd() const { return count() < maxItems; }
    [[nodiscard]] static QUrl picturesFolder();

    //! The attachments of the ready items, in tray order.
    [[nodiscard]] QList<Quorvel::Attachment> readyAttachments() const;
    //! True while any item is preparing, uploading or failed.
    [[nodiscard]] bool hasUnreadyItems() const;
    //! Takes the items whose attachments went out with a reply; items added meanwhile stay. True
    //! when nothing is left.
    bool removeSent(const QList<Quorvel::Attachment> &sent);
    //! Takes the item away at once; its running work ends unseen.
    void remove(const QUuid &id);

    //! Admits, prepares and uploads photo files one after another.
    [[nodiscard]] QCoro::Task<> addPhotos(QList<QString> paths, std::optional<QString> conversationId,
                                          Quorvel::UploadAPI upload);
    //! Admits, prepares and uploads the sources one after another.
    [[nodiscard]] QCoro::Task<> addSources(QList<PendingSource> sources, std::optional<QString> conversationId,
                                           Quorvel::UploadAPI upload);
    //! Takes a failed item's upload up again at the step that failed, with the item's kept payload
    //! and for the account that picked it; nothing for an item without a payload.
    [[nodiscard]] QCoro::Task<> retry(QUuid id, std::optional<QString> conversationId);

    //! The text for a failed upload: the account text for a token the upload endpoint turned away
    //! (the session itself may be fine), else the app's one text for the error.
    [[nodiscard]] static QString uploadFailureMessage(const std::exception_ptr &error);

    //! Where the view's picks upload: the session's active account at the pick, for that conversation.
    void setUploadTarget(AppSession *session, const QString &conversationId);
    //! The view's picks: images chosen as photos, and any files (checked here; refusals are told
    //! through `noticeRaised`).
    Q_INVOKABLE void addPhotoFiles(const QList<QUrl> &files);
    Q_INVOKABLE void addFiles(const QList<QUrl> &files);
    //! Sources made elsewhere (a paste), for the view's conversation; nothing without a target.
    void addPending(QList<PendingSource> sources);
    Q_INVOKABLE void retryItem(const QString &id);
    Q_INVOKABLE void removeItem(const QString &id);

signals:
    void countChanged();
    void problemChanged();
    //! What is ready or unready changed (see readyAttachments and hasUnreadyItems).
    void readinessChanged();
    //! A pick's files were refused before they reached the tray.
    void noticeRaised(const QString &text);

private:
    enum class Kind { photos, sources };

    //! Admits `n` entries; how many were admitted (0 for none), with `problem` set as it says.
    int admit(qsizetype n, Kind kind);
    //! Appends a preparing item that uploads through `uploader`; its admission is used up.
    QUuid append(const QString &name, const Quorvel::UploadAPI &uploader);
    [[nodiscard]] qsizetype indexOf(const QUuid &id) const;
    //! Changes the item in place and tells the views.
    template<typename Change>
    void update(const QUuid &id, Change change);
    void setProblem(const QString &problem);
    void markFailed(const QUuid &id, const QString &message);
    void setProgress(const QUuid &id, double fraction);
    void setPrepared(const QUuid &id, PendingSource::Prepared prepared);
    [[nodiscard]] QCoro::Task<> preparePhoto(QUuid id, QString path, int index);
    [[nodiscard]] QCoro::Task<> prepareSource(QUuid id, PendingSource source);
    [[nodiscard]] QCoro::Task<> upload(QUuid id, std::optional<QString> conversationId);
    [[nodiscard]] std::optional<Quorvel::UploadAPI> uploadClient() const;
    [[nodiscard]] std::optional<QString> targetConversation() const;

    QList<Item> m_items;
    QString m_problem;
    //! Entries admitted by running picks whose items are not appended yet: they count against the
    //! limit, so that picks side by side never pass it.
    int m_reserved = 0;
    QPointer<AppSession> m_session;
    QString m_conversationId;
};

} // namespace Kestrio
