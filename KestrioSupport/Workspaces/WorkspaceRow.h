#pragma once

#include <QString>

namespace Kestrio {

//! One signed-in workspace as the workspace list shows it.
struct WorkspaceRow {
    //! The account's id.
    QString id;
    QString name;
    //! The domain's name beside the workspace; empty when the accounts are on one server.
    QString badge;
    //! The slug, and the e-mail when it differs from the active account's.
    QString detail;
    //! The accessibility identifier.
    QString identifier;
    bool isCurrent = false;
    //! Being switched to or signed out of.
    bool isBusy = false;

    bool operator==(const WorkspaceRow &) const = default;
};

} // namespace Kestrio
