#pragma once

#include "QuorvelKit/Accounts/RememberedWorkspaceStore.h"
#include "Session/ServerLibrary.h"
#include "Session/WorkspaceMemory.h"

#include <QSettings>
#include <QTemporaryDir>

namespace AppTest {

//! The stores the sign-in screens keep their state in, over settings in a temporary folder.
struct SignInStores {
    QTemporaryDir folder;
    QSettings settings{folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    Kestrio::WorkspaceMemory memory{settings, Quorvel::RememberedWorkspaceStore::defaultKey.toString()};
    Kestrio::ServerLibrary library{settings};
};

} // namespace AppTest
