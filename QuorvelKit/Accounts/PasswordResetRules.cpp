#include "QuorvelKit/Accounts/PasswordResetRules.h"

#include "QuorvelKit/Localization/AppLocalization.h"

namespace Quorvel::PasswordResetRules {

bool isAcceptable(const QString &password)
{
    return password.size() >= minimumLength;
}

QString tooShortMessage()
{
    //: New password too short. %1 = minimum length
    //% "Password must be at least %1 characters."
    return localizedKitString("passwordReset.tooShort").arg(minimumLength);
}

} // namespace Quorvel::PasswordResetRules
