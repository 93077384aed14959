/*
 * Keeps a video tile in step with its card. A new card or a change signal from the current one
 * leads to loadPreview, which clears the old frame and takes the next from the cache at once or
 * through a coroutine. The address in m_loaded decides both whether a reload is needed and whether
 * a late answer still counts.
 */
#include "Messages/VideoAttachmentState.h"

#include "Controls/LanguageChange.h"
#include "Messages/MessageStrings.h"
#include "QuorvelKit/Async/Detach.h"
#include "QuorvelKit/Attachments/AttachmentMedia.h"

#include <algorithm>

namespace Kestrio {

VideoAttachmentState::VideoAttachmentState(QObject *parent) : VideoAttachmentState(VideoPreviewCache::shared(), parent)
{
}

VideoAttachmentState::VideoAttachmentState(VideoPreviewCache &previews, QObject *parent)
    : QObject(parent), m_previews(previews)
{
    // The accessible name is translated text, so a language change must make QML read it again.
    LanguageChange::notify(this, &VideoAttachmentState::previewChanged);
}

double VideoAttachmentState::tileHeight(QSize frame)
{
    if (frame.width() <= 0 || frame.height() <= 0)
        return 124;
    // A 1080x1920 frame has ratio 0.5625 and would be 391 high, so it is cut to 300; a 3000x1000
    // frame is held at 1.78 and gets about 123.6.
    const double ratio = std::min(double(frame.width()) / frame.height(), 1.78);
    return std::min(tileWidth / ratio, 300.0);
}

void VideoAttachmentState::setCard(AttachmentCard *card)
{
    if (card == m_card)
        return;
    disconnect(m_cardConnection);
    m_card = card;
    if (card)
        m_cardConnection = connect(card, &AttachmentCard::changed, this, &VideoAttachmentState::loadPreview);
    emit cardChanged();
    loadPreview();
}

QString VideoAttachmentState::durationText() const
{
    return Quorvel::AttachmentMedia::clock(m_duration).value_or(QString());
}

QString VideoAttachmentState::accessibleName() const
{
    return m_card ? MessageStrings::videoA11y(m_card->attachment().name(), Quorvel::AttachmentMedia::clock(m_duration))
                  : QString();
}

void VideoAttachmentState::loadPreview()
{
    const QUrl url = m_card ? m_card->loadableAddress() : QUrl();
    if (url == m_loaded)
        return;
    // Set before the wait, so a further change signal with the same address starts no second load.
    m_loaded = url;
    show(std::nullopt);
    if (url.isEmpty())
        return;
    if (const std::optional<VideoPreviewCache::Preview> cached = m_previews.cachedPreview(url)) {
        show(cached);
        return;
    }
    // Reading a larger video, or one of another type, would fetch what the app never plays.
    if (!Quorvel::AttachmentMedia::isInlineVideo(m_card->attachment().attachment))
        return;
    Quorvel::detachNow(this,
                       [this, url, size = m_card->attachment().attachment.size] { return awaitPreview(url, size); });
}

QCoro::Task<> VideoAttachmentState::awaitPreview(QUrl url, qint64 declaredSize)
{
    // The tile may be destroyed during the wait, so this pointer is tested before any member is
    // read.
    const QPointer<VideoAttachmentState> self(this);
    const std::optional<VideoPreviewCache::Preview> preview = co_await m_previews.preview(url, declaredSize);
    // A tile gone or moved on to another address keeps what it has.
    if (self && url == m_loaded)
        show(preview);
}

void VideoAttachmentState::show(const std::optional<VideoPreviewCache::Preview> &preview)
{
    m_frame = preview ? preview->image : QImage();
    m_duration = preview ? preview->duration : std::nullopt;
    emit previewChanged();
}

} // namespace Kestrio
