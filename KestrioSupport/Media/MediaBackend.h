#pragma once

namespace Kestrio::MediaBackend {

//! Chooses GStreamer as Qt Multimedia's backend, unless the environment already names one: it plays
//! without a sound device (Qt 6.4's FFmpeg backend makes no progress without one) and reads Ogg, Opus,
//! MP3 and MP4. Takes effect only before the first player is made; every player of the app calls it
//! first.
void pin();

//! A base that pins the backend before the members of the class that derives from it are made.
struct Pinned {
    Pinned() { pin(); }
};

} // namespace Kestrio::MediaBackend
