#pragma once

#include "QuorvelKit/Networking/JSONReader.h"

#include <QString>

namespace Quorvel {

//! The answer to a completed password reset: the workspace to sign in to with the new password.
struct PasswordResetCompletion {
    bool ok = false;
    QString tenantSlug;

    bool operator==(const PasswordResetCompletion &) const = default;

    [[nodiscard]] static PasswordResetCompletion fromJson(const JSONReader &reader);
};

} // namespace Quorvel
