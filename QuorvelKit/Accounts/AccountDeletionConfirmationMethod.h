#pragma once

#include "QuorvelKit/Networking/UnknownTolerantEnum.h"

#include <array>
#include <string_view>

namespace Quorvel {

struct AccountDeletionConfirmationMethodValues {
    enum Known { password, emailCode };
    static constexpr std::array<std::string_view, 2> rawValues{"password", "email_code"};
};

//! How the server wants the agent to prove it is them before their account is deleted: the
//! current password, or a code it e-mailed; a method this client does not know is kept as sent.
using AccountDeletionConfirmationMethod = UnknownTolerantEnum<AccountDeletionConfirmationMethodValues>;

} // namespace Quorvel
