#pragma once

#include "QuorvelKit/Networking/WorkspaceChoice.h"

#include <QList>

#include <exception>

namespace Quorvel {

//! Thrown by a sign-in when the e-mail belongs to several workspaces and the server asks which
//! one is meant; the agent picks one and signs in again with its slug.
class WorkspaceSelectionRequired final : public std::exception {
public:
    explicit WorkspaceSelectionRequired(QList<WorkspaceChoice> workspaces) : m_workspaces(std::move(workspaces)) { }

    //! Never empty when thrown by a sign-in.
    [[nodiscard]] const QList<WorkspaceChoice> &workspaces() const noexcept { return m_workspaces; }

    [[nodiscard]] bool operator==(const WorkspaceSelectionRequired &other) const
    {
        return m_workspaces == other.m_workspaces;
    }

    [[nodiscard]] const char *what() const noexcept override { return "WorkspaceSelectionRequired"; }

private:
    QList<WorkspaceChoice> m_workspaces;
};

} // namespace Quorvel
