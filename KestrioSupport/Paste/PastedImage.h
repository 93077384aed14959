#pragma once

#include "Attachments/ImagePayload.h"
#include "Attachments/PendingSource.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QMimeData;

namespace Kestrio {

//! An image pasted into the composer, on its way to the attachment tray.
namespace PastedImage {

//! What the clipboard held, copied at paste time (it may change before the image is prepared):
//! the bytes of the chosen type, or Qt's image object.
struct Clip {
    QString type;
    QByteArray data;
    QImage image;
};

//! The type to read each image from when the clipboard holds only images, without text or links;
//! none otherwise (the field then pastes as it always does).
[[nodiscard]] std::optional<QStringList> imageTypes(const QMimeData &clipboard);
//! The images of an image paste, copied now; none when the paste is no image paste.
[[nodiscard]] std::optional<QList<Clip>> take(const QMimeData &clipboard);
//! The upload payload of the `sequence`-th pasted image: the image as ImagePayload makes it, named
//! "pasted-<local time>-<sequence>.<extension>" and checked against the upload policy. Throws
//! AttachmentSourceError with the text to show. Slow: off the GUI thread.
[[nodiscard]] ImagePayload prepare(const Clip &clip, int sequence, const QDateTime &now);
//! The tray's source for the clip: "Pasted image" until it is ready, prepared off the GUI thread.
[[nodiscard]] PendingSource source(Clip clip, int sequence);
//! The text for an image that cannot be read.
[[nodiscard]] QString unreadableText();

} // namespace PastedImage

} // namespace Kestrio
