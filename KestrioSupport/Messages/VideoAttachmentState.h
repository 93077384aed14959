#pragma once

#include "Media/VideoPreviewCache.h"
#include "Messages/AttachmentCard.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Kestrio {

//! What one video's tile shows: a frame of the video and its playing time, read once the card may
//! fetch it and when it is small enough to be played in the app; the tile's height follows the
//! frame's shape. Main thread only.
class VideoAttachmentState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kestrio::AttachmentCard *card READ card WRITE setCard NOTIFY cardChanged)
    Q_PROPERTY(QImage frame READ frame NOTIFY previewChanged)
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY previewChanged)
    //! The playing time, empty until known.
    Q_PROPERTY(QString durationText READ durationText NOTIFY previewChanged)
    Q_PROPERTY(double tileHeight READ tileHeight NOTIFY previewChanged)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY previewChanged)

public:
    static constexpr double tileWidth = 220;

    //! Over the shared preview cache.
    explicit VideoAttachmentState(QObject *parent = nullptr);
    explicit VideoAttachmentState(VideoPreviewCache &previews, QObject *parent = nullptr);

    //! 124 without a frame; otherwise 220 over the frame's ratio (at most 1.78), at most 300.
    [[nodiscard]] static double tileHeight(QSize frame);

    [[nodiscard]] AttachmentCard *card() const { return m_card; }
    void setCard(AttachmentCard *card);
    [[nodiscard]] const QImage &frame() const { return m_frame; }
    [[nodiscard]] bool hasFrame() const { return !m_frame.isNull(); }
    [[nodiscard]] QString durationText() const;
    [[nodiscard]] double tileHeight() const { return tileHeight(m_frame.size()); }
    [[nodiscard]] QString accessibleName() const;

signals:
    void cardChanged();
    void previewChanged();

private:
    void loadPreview();
    QCoro::Task<> awaitPreview(QUrl url, qint64 declaredSize);
    void show(const std::optional<VideoPreviewCache::Preview> &preview);

    VideoPreviewCache &m_previews;
    QPointer<AttachmentCard> m_card;
    QMetaObject::Connection m_cardConnection;
    //! The address whose preview is shown or awaited.
    QUrl m_loaded;
    QImage m_frame;
    std::optional<double> m_duration;
};

} // namespace Kestrio
