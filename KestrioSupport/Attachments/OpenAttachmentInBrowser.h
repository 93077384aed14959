#pragma once

#include "Attachments/FileLauncher.h"
#include "QuorvelKit/Attachments/AttachmentURLPolicy.h"

#include <QUrl>

namespace Kestrio {

//! Opens an attachment's address in the desktop's browser: at once when the account's policy
//! trusts it, otherwise only after the agent confirms in a prompt over the topmost window. Without
//! a window nothing is shown and nothing opens. Opening never counts as consent to load the file
//! inside the app. Main thread only.
void openAttachmentInBrowser(const QUrl &url, const Quorvel::AttachmentURLPolicy &policy,
                             const FileLauncher::OpenURL &openURL = {});

} // namespace Kestrio
