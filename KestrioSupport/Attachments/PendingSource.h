#pragma once

#include "Attachments/ImagePayload.h"

#include <QCoroTask>
#include <QImage>
#include <QString>

#include <functional>

namespace Kestrio {

//! An attachment on its way into the tray: the name shown while it is prepared, and the work that
//! prepares it (off the GUI thread), which may throw AttachmentSourceError with the chip's text.
struct PendingSource {
    struct Prepared {
        ImagePayload payload;
        //! Null: the tray makes one when the payload is an image.
        QImage preview;
    };

    QString name;
    std::function<QCoro::Task<Prepared>()> prepare;

    //! A `prepare` that runs `work` on the thread pool: its payload, or the AttachmentSourceError
    //! it throws, which is thrown again here.
    [[nodiscard]] static std::function<QCoro::Task<Prepared>()> offThread(std::function<ImagePayload()> work);
};

} // namespace Kestrio
