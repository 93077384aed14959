/*
 * Keeps the files attached to a message as a list model and takes each from picked to uploaded. A
 * batch is admitted against the item limit, then handled one file at a time: a row is appended,
 * its payload prepared, partly off the GUI thread, and its bytes sent. Rows are found again by id
 * after each wait, because they can move or go in the meantime; work for a removed row finds
 * nothing and changes nothing. Coroutines also hold a QPointer to the tray and stop when it is
 * gone. Failures stay on their row, and a kept payload makes a retry possible.
 */
#include "Attachments/AttachmentTray.h"

#include "Attachments/AttachmentSourceError.h"
#include "Attachments/PickedFile.h"
#include "Controls/ComposerStrings.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Async/IsCancellationError.h"
#include "QuorvelKit/Async/Settle.h"
#include "QuorvelKit/Attachments/UploadPolicy.h"
#include "Session/AppSession.h"
#include "Session/UserFacingMessage.h"

#include <QCoroFuture>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <variant>

using namespace Qt::Literals::StringLiterals;

namespace Kestrio {

namespace {

//! A photo's payload and preview, or the text it failed with; made off the GUI thread.
using PreparedPhoto = std::variant<PendingSource::Prepared, QString>;

// Runs on a worker thread, so it touches no tray member and returns its failure as text instead of
// marking the row itself.
PreparedPhoto preparePhotoFile(const QString &path, int index)
{
    const std::optional<QByteArray> data = PickedFile::readAtMost(path, Quorvel::UploadPolicy::defaultMaxBytes);
    if (!data || data->isEmpty()) {
        //: Selected photo could not be loaded
        //% "Couldn’t read this image from your photo library."
        return qtTrId("composer.attach.photoUnreadable");
    }
    if (data->size() > Quorvel::UploadPolicy::defaultMaxBytes) {
        // Only the limit and one byte were read; the file system knows the real size.
        const QFileInfo file(path);
        // The larger of the two sizes is named, so the message does not report less than was read,
        // even if the file has shrunk or its size can no longer be read.
        return ComposerStrings::attachTooLarge(file.fileName(), std::max<qint64>(data->size(), file.size()),
                                               Quorvel::UploadPolicy::defaultMaxBytes);
    }
    std::optional<ImagePayload> payload = ImagePayload::make(*data, index);
    if (!payload) {
        //: Selected photo is in an unsupported format
        //% "That file doesn’t look like an image the server accepts."
        return qtTrId("composer.attach.photoUnsupported");
    }
    // Taken before the payload is moved out in the next statement.
    QImage preview = payload->preview();
    return PendingSource::Prepared{.payload = *std::move(payload), .preview = std::move(preview)};
}

QImage previewOf(const ImagePayload &payload)
{
    return payload.preview();
}

//! How far an upload got: the share of the bytes the storage took, or, while none move, the step
//! that waits on the server (the ticket before them, the confirmation after them).
QString progressText(const AttachmentTray::Item &item)
{
    // Truncated, not rounded, so 0.999 reads 99% and 100% appears only at a full 1.0. A progress
    // of exactly 0 falls through to the waiting texts.
    if (item.progress > 0)
        return QString::number(static_cast<int>(std::trunc(item.progress * 100))) + u'%';
    if (item.stage && item.stage->stored) {
        //: Status line of an attachment whose bytes are stored, while the server confirms the upload
        //% "Finishing…"
        return qtTrId("attachments.tray.finishing");
    }
    //: Status line of an attachment whose upload waits for the server before any bytes move
    //% "Starting…"
    return qtTrId("attachments.tray.starting");
}

// Addresses that are not local files are dropped without a notice, so the result can be shorter
// than the input, or empty.
QList<QString> localPaths(const QList<QUrl> &files)
{
    QList<QString> paths;
    for (const QUrl &file : files) {
        if (file.isLocalFile())
            paths.append(file.toLocalFile());
    }
    return paths;
}

} // namespace

AttachmentTray::AttachmentTray(QObject *parent) : QAbstractListModel(parent)
{
}

int AttachmentTray::rowCount(const QModelIndex &parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant AttachmentTray::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Item &item = m_items.at(index.row());
    switch (role) {
    case IdRole:
        return item.id.toString(QUuid::WithoutBraces);
    case NameRole:
    case Qt::DisplayRole:
        return item.name;
    case StateRole:
        return int(item.state);
    case ProgressRole:
        return item.progress;
    case ProgressTextRole:
        return progressText(item);
    case FailureRole:
        return item.failure;
    case PreviewRole:
        return item.preview;
    case HasPreviewRole:
        return !item.preview.isNull();
    case ExtensionRole:
        return Quorvel::UploadPolicy::pathExtension(item.name).toUpper();
    case CanRetryRole:
        // A file that failed before its bytes were kept has nothing to send again.
        return item.state == State::Failed && item.payload && item.uploader;
    default:
        return {};
    }
}

QHash<int, QByteArray> AttachmentTray::roleNames() const
{
    return {
        {IdRole, "itemId"},
        {NameRole, "name"},
        {StateRole, "uploadState"},
        {ProgressRole, "progress"},
        {ProgressTextRole, "progressText"},
        {FailureRole, "failureMessage"},
        {PreviewRole, "preview"},
        {HasPreviewRole, "hasPreview"},
        {ExtensionRole, "fileExtension"},
        {CanRetryRole, "canRetry"},
    };
}

QUrl AttachmentTray::picturesFolder()
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

QList<Quorvel::Attachment> AttachmentTray::readyAttachments() const
{
    QList<Quorvel::Attachment> ready;
    for (const Item &item : m_items) {
        if (item.state == State::Ready && item.attachment)
            ready.append(*item.attachment);
    }
    return ready;
}

bool AttachmentTray::hasUnreadyItems() const
{
    // Preparing, uploading and failed items all count as unready; an empty tray has none.
    return std::any_of(m_items.cbegin(), m_items.cend(), [](const Item &item) { return item.state != State::Ready; });
}

// Takes out the ready items whose attachment was sent and tells whether the tray is now empty.
// Items added or still uploading since the send stay.
bool AttachmentTray::removeSent(const QList<Quorvel::Attachment> &sent)
{
    // Walks from the end because remove shifts the rows after the one it takes, which have been
    // visited already.
    for (qsizetype row = m_items.size() - 1; row >= 0; --row) {
        const Item &item = m_items.at(row);
        if (item.state == State::Ready && item.attachment && sent.contains(*item.attachment))
            remove(item.id);
    }
    return m_items.isEmpty();
}

// Does not stop a preparation or upload in progress; what that work reports later looks up the id
// and finds no row.
void AttachmentTray::remove(const QUuid &id)
{
    const qsizetype row = indexOf(id);
    if (row < 0)
        return;
    beginRemoveRows({}, int(row), int(row));
    m_items.removeAt(row);
    endRemoveRows();
    emit countChanged();
    emit readinessChanged();
    // A problem text would otherwise outlast the last file it could be about.
    if (m_items.isEmpty())
        setProblem({});
}

// Decides how many of n new files fit and reserves their places. Files get their rows one by one,
// so the reservation keeps a second batch, started while the first still waits, from taking the
// same places. If maxItems were 5, with 2 rows and 1 reserved, a request for 4 admits 2 and leaves
// 3 reserved. The caller must append once for each admitted file.
int AttachmentTray::admit(qsizetype n, Kind kind)
{
    if (n == 0)
        return 0;
    const int present = count() + m_reserved;
    if (present >= maxItems) {
        setProblem(ComposerStrings::attachTooMany(maxItems));
        return 0;
    }
    const int admitted = int(std::min<qsizetype>(n, maxItems - present));
    m_reserved += admitted;
    if (admitted == n) {
        setProblem({});
    } else if (kind == Kind::photos) {
        //: First %1 = images added, second %2 = images selected, third %3 = per-message maximum
        //% "Only the first %1 of %2 images were added — a message can carry at most %3 files."
        setProblem(qtTrId("composer.attach.partiallyAddedImages").arg(admitted).arg(n).arg(maxItems));
    } else {
        setProblem(ComposerStrings::attachPartiallyAdded(admitted, int(n), maxItems));
    }
    return admitted;
}

// Turns one reserved place into a row, so the sum that admit checks stays the same. The floor of
// zero covers a call without a reservation. The uploader is stored with the item, so a retry uses
// the one it was added with.
QUuid AttachmentTray::append(const QString &name, const Quorvel::UploadAPI &uploader)
{
    m_reserved = std::max(m_reserved - 1, 0);
    const QUuid id = QUuid::createUuid();
    beginInsertRows({}, count(), count());
    m_items.append(Item{.id = id,
                        .name = name,
                        .preview = {},
                        .state = State::Preparing,
                        .progress = 0,
                        .failure = {},
                        .attachment = std::nullopt,
                        .payload = std::nullopt,
                        .uploader = uploader,
                        .stage = std::make_shared<Quorvel::UploadStage>()});
    endInsertRows();
    emit countChanged();
    emit readinessChanged();
    return id;
}

qsizetype AttachmentTray::indexOf(const QUuid &id) const
{
    const auto found
        = std::find_if(m_items.cbegin(), m_items.cend(), [&id](const Item &item) { return item.id == id; });
    return found == m_items.cend() ? -1 : found - m_items.cbegin();
}

// The single way to change an existing item and tell the views. The change must not add or remove
// rows, since the reference to the item is used again afterwards. No roles are listed in
// dataChanged, which means that all may have changed; readinessChanged follows only a new state.
template<typename Change>
void AttachmentTray::update(const QUuid &id, Change change)
{
    const qsizetype row = indexOf(id);
    if (row < 0)
        return;
    Item &item = m_items[row];
    const State before = item.state;
    change(item);
    const QModelIndex index = this->index(int(row));
    emit dataChanged(index, index);
    if (item.state != before)
        emit readinessChanged();
}

void AttachmentTray::setProblem(const QString &problem)
{
    if (m_problem == problem)
        return;
    m_problem = problem;
    emit problemChanged();
}

void AttachmentTray::markFailed(const QUuid &id, const QString &message)
{
    // Checked here as well as in update, so that a failure of a removed file does not set the
    // tray's problem text.
    if (indexOf(id) < 0)
        return;
    update(id, [&message](Item &item) {
        item.state = State::Failed;
        item.failure = message;
    });
    setProblem(message);
}

void AttachmentTray::setProgress(const QUuid &id, double fraction)
{
    const qsizetype row = indexOf(id);
    // A report that arrives after the upload ended (or for an item gone) changes nothing.
    if (row < 0 || m_items.at(row).state != State::Uploading)
        return;
    // A fraction that is not finite becomes 0, since clamp would let NaN through; 1.2 becomes 1.
    update(id,
           [fraction](Item &item) { item.progress = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0; });
}

// Replaces the provisional name, such as the loading text of a photo, with the payload's own. The
// state stays at preparing until upload changes it.
void AttachmentTray::setPrepared(const QUuid &id, PendingSource::Prepared prepared)
{
    update(id, [&prepared](Item &item) {
        // The name is copied before the payload is moved away below.
        item.name = prepared.payload.fileName;
        item.preview = std::move(prepared.preview);
        item.payload = std::move(prepared.payload);
    });
}

// Handles the photos in turn: the next row appears only when the one before has been uploaded or
// has failed. The parameters are taken by value because the coroutine outlives the call that
// started it.
QCoro::Task<> AttachmentTray::addPhotos(QList<QString> paths, std::optional<QString> conversationId,
                                        Quorvel::UploadAPI upload)
{
    const QPointer<AttachmentTray> self(this);
    const int admitted = admit(paths.size(), Kind::photos);
    for (int index = 0; index < admitted; ++index) {
        //: Generic loading placeholder
        //% "Loading…"
        const QUuid id = append(qtTrId("common.loading"), upload);
        co_await preparePhoto(id, paths.at(index), index);
        if (!self)
            co_return;
        // After a failed preparation there is no payload, so this returns at once and the loop
        // goes on with the next photo. Written with this-> because the parameter of the same name
        // hides the method.
        co_await this->upload(id, conversationId);
        if (!self)
            co_return;
    }
}

QCoro::Task<> AttachmentTray::preparePhoto(QUuid id, QString path, int index)
{
    const QPointer<AttachmentTray> self(this);
    PreparedPhoto prepared = co_await QtConcurrent::run(preparePhotoFile, path, index);
    if (!self)
        co_return;
    if (const auto *message = std::get_if<QString>(&prepared)) {
        markFailed(id, *message);
        co_return;
    }
    setPrepared(id, std::get<PendingSource::Prepared>(std::move(prepared)));
}

// Works as addPhotos does, but each source brings its own name, and its preparation may be
// asynchronous.
QCoro::Task<> AttachmentTray::addSources(QList<PendingSource> sources, std::optional<QString> conversationId,
                                         Quorvel::UploadAPI upload)
{
    const QPointer<AttachmentTray> self(this);
    const int admitted = admit(sources.size(), Kind::sources);
    for (int index = 0; index < admitted; ++index) {
        PendingSource source = sources.at(index);
        const QUuid id = append(source.name, upload);
        co_await prepareSource(id, std::move(source));
        if (!self)
            co_return;
        co_await this->upload(id, conversationId);
        if (!self)
            co_return;
    }
}

QCoro::Task<> AttachmentTray::prepareSource(QUuid id, PendingSource source)
{
    const QPointer<AttachmentTray> self(this);
    // settle hands a failure back as a value, and nothing at all when there is no tray left to
    // report to.
    std::optional<Quorvel::Settled<PendingSource::Prepared>> prepared
        = co_await Quorvel::settle(self, source.prepare());
    if (!prepared)
        co_return;
    if (!prepared->succeeded()) {
        // Rethrown to tell the types apart: an AttachmentSourceError brings its own words for the
        // user, anything else gets the general text.
        try {
            std::rethrow_exception(prepared->failure());
        } catch (const AttachmentSourceError &error) {
            markFailed(id, error.message());
        } catch (...) {
            //: Captured photo/video could not be processed
            //% "Couldn’t use that photo or video. Please try again."
            markFailed(id, qtTrId("composer.attach.cameraFailed"));
        }
        co_return;
    }
    // A source may bring its own preview; only a missing one is made here, away from the GUI
    // thread.
    if (prepared->value().preview.isNull()) {
        QImage preview = co_await QtConcurrent::run(previewOf, prepared->value().payload);
        if (!self)
            co_return;
        prepared->value().preview = std::move(preview);
    }
    setPrepared(id, std::move(prepared->value()));
}

// Sends one item's kept bytes, for a first attempt and for a retry alike. It does nothing for a
// removed item or one without a payload, which is how files that failed to prepare are passed
// over.
QCoro::Task<> AttachmentTray::upload(QUuid id, std::optional<QString> conversationId)
{
    const qsizetype row = indexOf(id);
    if (row < 0 || !m_items.at(row).payload || !m_items.at(row).uploader)
        co_return;
    // Copied out of the row, because the list can change during the wait and a reference into it
    // would dangle. The stage is shared instead, so progressText sees what the upload notes in it.
    const ImagePayload payload = *m_items.at(row).payload;
    const Quorvel::UploadAPI uploader = *m_items.at(row).uploader;
    const std::shared_ptr<Quorvel::UploadStage> stage = m_items.at(row).stage;
    // Clears what an earlier attempt left, so a retry starts again at 0 without the old failure
    // text.
    update(id, [](Item &item) {
        item.state = State::Uploading;
        item.progress = 0;
        item.failure.clear();
    });
    const QPointer<AttachmentTray> self(this);
    // Holds the id and not the row number, which may belong to another item by the time a report
    // comes in.
    const Quorvel::UploadAPI::Progress progress = [self, id](double fraction) {
        if (self)
            self->setProgress(id, fraction);
    };
    std::optional<Quorvel::Settled<Quorvel::Attachment>> uploaded = co_await Quorvel::settle(
        self,
        uploader.upload(payload.data, payload.fileName, payload.mimeType, std::move(conversationId), progress, stage));
    if (!uploaded)
        co_return;
    if (uploaded->succeeded()) {
        update(id, [&uploaded](Item &item) {
            item.state = State::Ready;
            item.progress = 1;
            item.attachment = std::move(uploaded->value());
            // The bytes are no longer needed once the attachment exists; dropping them frees the
            // memory.
            item.payload.reset();
            item.stage.reset();
        });
        co_return;
    }
    // A cancelled upload fails quietly but stays retryable: the payload is kept either way.
    if (Quorvel::isCancellationError(uploaded->failure())) {
        const QString message = userFacingMessage(uploaded->failure());
        // Changes only the item: markFailed would put the text in the tray's problem line as well.
        update(id, [&message](Item &item) {
            item.state = State::Failed;
            item.failure = message;
        });
        co_return;
    }
    markFailed(id, uploadFailureMessage(uploaded->failure()));
}

// Only a failed item with its payload kept is sent again. A second call during the retry finds the
// state at uploading and returns, so one item is not sent twice at once.
QCoro::Task<> AttachmentTray::retry(QUuid id, std::optional<QString> conversationId)
{
    const qsizetype row = indexOf(id);
    if (row < 0 || m_items.at(row).state != State::Failed || !m_items.at(row).payload)
        co_return;
    setProblem({});
    co_await this->upload(id, std::move(conversationId));
}

// Rethrows to recover the type behind the pointer. An authentication failure gets a text of its
// own; other errors go to userFacingMessage.
QString AttachmentTray::uploadFailureMessage(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Quorvel::QuorvelError &failure) {
        if (failure.isAuthenticationFailure()) {
            //: Upload endpoint rejected the agent token (401) although the session is valid
            //% "The server didn’t accept this account for file uploads. You’re still signed in — "
            //% "please report this to your technical team."
            return qtTrId("composer.attach.uploadRejectedAccount");
        }
        return userFacingMessage(failure);
    } catch (...) {
        return userFacingMessage(error);
    }
}

// Applies to batches and retries started from now on; items already in the tray keep their
// uploader.
void AttachmentTray::setUploadTarget(AppSession *session, const QString &conversationId)
{
    m_session = session;
    m_conversationId = conversationId;
}

std::optional<Quorvel::UploadAPI> AttachmentTray::uploadClient() const
{
    // Without a session or an active account there is no client, and the methods that add files
    // then return without a message.
    if (!m_session || m_session->activeAccountId().isEmpty())
        return std::nullopt;
    // Bound to the account active now: a workspace switch during the upload must not send its
    // confirmation (or a retry) to another account. The session's own transport adds no token:
    // the storage transfer goes out on it.
    return Quorvel::UploadAPI(m_session->clientFor(m_session->activeAccountId()), m_session->transport());
}

std::optional<QString> AttachmentTray::targetConversation() const
{
    return m_conversationId.isEmpty() ? std::nullopt : std::optional(m_conversationId);
}

void AttachmentTray::addPhotoFiles(const QList<QUrl> &files)
{
    const std::optional<Quorvel::UploadAPI> client = uploadClient();
    if (!client || files.isEmpty())
        return;
    // The client is captured by value, so the whole batch stays with the account that was active
    // when it was added.
    Quorvel::detach(this, [this, paths = localPaths(files), client = *client] {
        return addPhotos(paths, targetConversation(), client);
    });
}

// Inspects each file first and adds the acceptable ones even when others are rejected. The
// rejections are gathered into one notice.
void AttachmentTray::addFiles(const QList<QUrl> &files)
{
    const std::optional<Quorvel::UploadAPI> client = uploadClient();
    if (!client || files.isEmpty())
        return;
    QList<PendingSource> accepted;
    QStringList rejections;
    for (const QString &path : localPaths(files)) {
        std::variant<PendingSource, QString> inspected = PickedFile::inspect(path);
        if (auto *source = std::get_if<PendingSource>(&inspected))
            accepted.append(std::move(*source));
        else
            rejections.append(std::get<QString>(inspected));
    }
    if (!rejections.isEmpty())
        emit noticeRaised(PickedFile::rejectionNotice(rejections));
    // If every file was rejected, the list is empty and addPending returns, leaving the problem
    // text as it was.
    addPending(std::move(accepted));
}

void AttachmentTray::addPending(QList<PendingSource> sources)
{
    const std::optional<Quorvel::UploadAPI> client = uploadClient();
    if (!client || sources.isEmpty())
        return;
    Quorvel::detach(this, [this, sources = std::move(sources), client = *client] {
        // The conversation is read once for the batch, so a later change of target does not divert
        // the files still waiting.
        return addSources(sources, targetConversation(), client);
    });
}

void AttachmentTray::retryItem(const QString &id)
{
    // A string that is no valid UUID gives a null id, which matches no row, so retry does nothing;
    // removeItem below behaves the same way.
    Quorvel::detach(this, [this, id = QUuid(id)] { return retry(id, targetConversation()); });
}

void AttachmentTray::removeItem(const QString &id)
{
    remove(QUuid(id));
}

} // namespace Kestrio
