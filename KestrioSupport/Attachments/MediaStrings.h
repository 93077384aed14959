#pragma once

#include <QString>

namespace Kestrio {

//! The texts of an attachment hosted outside the workspace's storage that carry its host (always
//! `AttachmentURLPolicy::displayHost`) or its name. Looked up at each call, so a language switch
//! shows at the next one.
namespace MediaStrings {

//! "Attachment": the name of an attachment that has none.
[[nodiscard]] QString attachmentFallbackName();
//! "External file · Click to load".
[[nodiscard]] QString externalTapToLoad();
//! "From <host>".
[[nodiscard]] QString externalSource(const QString &host);
//! What a screen reader reads for the card; an empty name reads as "Attachment".
[[nodiscard]] QString externalA11y(const QString &fileName, const QString &host);
//! The question before an external file opens in the browser.
[[nodiscard]] QString externalOpenMessage(const QString &host);

} // namespace MediaStrings

} // namespace Kestrio
