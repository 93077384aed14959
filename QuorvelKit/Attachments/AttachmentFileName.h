#pragma once

#include "QuorvelKit/Models/Attachment.h"

#include <QString>

#include <optional>

namespace Quorvel {

//! The name a downloaded or exported attachment is stored under, from the name its sender gave:
//! path separators, reserved, control and invisible format characters (but the joiners) become "_", blanks around and
//! leading dots go, nothing usable gives "attachment", a name over 180 UTF-8 bytes keeps its last 120 characters, and
//! a name without an extension takes the fallback one. Never more than 255 UTF-8 bytes, the most a
//! file system takes, cut from the front so that the extension stays. Never empty.
[[nodiscard]] QString localFileName(const Attachment &attachment,
                                    const std::optional<QString> &fallbackExtension = std::nullopt);

} // namespace Quorvel
