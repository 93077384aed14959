#pragma once

#include "Media/MediaProber.h"

namespace Kestrio {

class MediaFileStore;

//! Probes a voice message by reading its local copy with the desktop's media framework.
class QtMediaProber : public MediaProber {
public:
    explicit QtMediaProber(MediaFileStore &files) : m_files(files) { }

    [[nodiscard]] QCoro::Task<Outcome> probe(QUrl url, qint64 declaredSize) override;

private:
    MediaFileStore &m_files;
};

} // namespace Kestrio
