#pragma once

#include "Attachments/ImagePayload.h"
#include "Attachments/PendingSource.h"
#include "QuorvelKit/Attachments/UploadPolicy.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace Kestrio {

//! A file the agent picked for a reply: checked at pick time from what the file system says of it
//! (no contents read), and read and prepared later, off the GUI thread.
namespace PickedFile {

//! At most `limit` + 1 bytes of a regular file: enough to tell that it is too large without
//! reading a huge file, or a device or pipe that never ends. None when it is no regular file or
//! cannot be read.
[[nodiscard]] std::optional<QByteArray> readAtMost(const QString &path, qint64 limit);

//! The source that prepares the file, or the text that says why it cannot go: an unknown or
//! refused type, an empty or too large file, or something that is no regular file.
[[nodiscard]] std::variant<PendingSource, QString> inspect(const QString &path);

//! The text for the policy's verdict on a file of that name; none when it may go.
[[nodiscard]] std::optional<QString> refusal(const Quorvel::UploadPolicy::Check &verdict, const QString &name);
//! Reads the file and checks it again with what was read; a HEIC picture becomes a JPEG under the
//! file's own name. Throws AttachmentSourceError. Slow: off the GUI thread.
[[nodiscard]] ImagePayload prepare(const QString &path, const QString &name, const QString &contentType);

//! The notice for the files refused at pick time: the first one's text, then how many more went.
//! Empty when none was refused.
[[nodiscard]] QString rejectionNotice(const QStringList &rejections);

} // namespace PickedFile

} // namespace Kestrio
