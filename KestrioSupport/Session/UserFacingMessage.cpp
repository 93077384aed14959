#include "Session/UserFacingMessage.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using Quorvel::QuorvelError;
using Quorvel::URLErrorCode;

namespace Kestrio {

namespace {

const QRegularExpression &billingPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(\b(upgrad\w*|plans?|pricing|prices?|billing|billed|purchas\w*|subscri\w*|checkout|)"
                       R"(payments?|credits?|trials?|tiers?|premium)\b)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

constexpr std::array billingPhrases{u"套餐", u"升级", u"升級", u"付费", u"付費", u"购买", u"購買", u"订阅", u"訂閱",
                                    u"价格", u"價格", u"计费", u"計費", u"试用", u"試用", u"方案", u"额度", u"額度"};

constexpr std::array notEnabledCodes{u"plan-feature-disabled", u"plan-missing-feature", u"feature-not-in-plan",
                                     u"not-in-plan",           u"plan-required",        u"upgrade-required",
                                     u"subscription-required", u"billing-required",     u"payment-required"};

constexpr std::array unavailableNowCodes{u"quota-exceeded",      u"plan-limit-exceeded", u"plan-limit-reached",
                                         u"limit-exceeded",      u"credits-exhausted",   u"ai-credits-exhausted",
                                         u"insufficient-credits"};

template<std::size_t N>
bool contains(const std::array<const char16_t *, N> &codes, const QString &code)
{
    return std::any_of(codes.begin(), codes.end(), [&](const char16_t *known) { return code == QStringView(known); });
}

// A server message shown as it is, unless it speaks of billing; a blank one would make an empty sentence.
QString shownServerMessage(const QString &serverMessage)
{
    if (serverMessage.trimmed().isEmpty())
        return genericErrorText();
    return containsBillingWording(serverMessage) ? featureNotEnabledText() : serverMessage;
}

QString transportText(URLErrorCode code)
{
    switch (code) {
    case URLErrorCode::notConnectedToInternet:
    case URLErrorCode::networkConnectionLost:
        //: Network error: device is offline
        //% "No internet connection. Check your connection and try again."
        return qtTrId("error.offline");
    case URLErrorCode::timedOut:
        //: Network error: request timed out
        //% "The request timed out. Please try again."
        return qtTrId("error.timedOut");
    default:
        //: Generic network error
        //% "Something went wrong with the network. Please try again."
        return qtTrId("error.network");
    }
}

QString validationText(const QuorvelError::Validation &validation)
{
    QString shown = shownServerMessage(validation.message);
    if (!validation.field)
        return shown;
    //: 400 on a specific field. First %1 = field name (from the server), second %2 = server message
    //% "Invalid %1: %2"
    return qtTrId("error.validationField").arg(*validation.field, shown);
}

} // namespace

QString featureNotEnabledText()
{
    //: A feature is not enabled for the workspace. Never mention plans, pricing, upgrades, quotas or trials.
    //% "This feature isn't enabled for your workspace. Ask your workspace admin."
    return qtTrId("neutral.featureNotEnabled");
}

QString featureUnavailableNowText()
{
    //: A feature is temporarily unavailable (e.g. usage exhausted). Never mention plans, pricing, upgrades, quotas or
    //: trials.
    //% "This feature isn’t available for your workspace right now. Ask your workspace admin."
    return qtTrId("neutral.featureUnavailableNow");
}

QString aiUnavailableText()
{
    //: AI handling cannot be resumed. Never mention plans, pricing, upgrades, quotas or trials.
    //% "AI replies aren’t available for this workspace right now. Ask your workspace admin."
    return qtTrId("neutral.aiUnavailable");
}

QString genericErrorText()
{
    //: Generic error
    //% "Something went wrong. Please try again."
    return qtTrId("error.generic");
}

QString storedAccountsUnreadableText()
{
    //: Sign-in screen, when the saved accounts cannot be read from the system keyring
    //% "Your saved accounts can’t be read, so you can’t sign in. Unlock your keyring, then try again."
    return qtTrId("auth.storage.unreadable");
}

bool containsBillingWording(const QString &text)
{
    if (billingPattern().match(text).hasMatch())
        return true;
    // "_" is a word character: a word joined to others by underscores only matches once they are spaces.
    QString spaced = text;
    spaced.replace(u'_', u' ');
    if (spaced != text && billingPattern().match(spaced).hasMatch())
        return true;
    return std::any_of(billingPhrases.begin(), billingPhrases.end(),
                       [&](const char16_t *phrase) { return text.contains(QStringView(phrase)); });
}

QString permissionDeniedMessage(const QString &serverMessage)
{
    if (containsBillingWording(serverMessage))
        return featureNotEnabledText();
    if (serverMessage.contains(QLatin1String("quota"), Qt::CaseInsensitive))
        return featureUnavailableNowText();
    //: Generic 403 without a feature gate
    //% "You don’t have permission to do that."
    return qtTrId("neutral.permissionDenied");
}

std::optional<QString> featureGateMessage(const std::optional<QString> &code)
{
    if (!code)
        return std::nullopt;
    const QString normalised = code->toLower().replace(u'_', u'-');
    if (normalised.isEmpty())
        return std::nullopt;
    if (contains(notEnabledCodes, normalised))
        return featureNotEnabledText();
    if (contains(unavailableNowCodes, normalised))
        return featureUnavailableNowText();
    if (containsBillingWording(normalised))
        return featureNotEnabledText();
    return std::nullopt;
}

std::optional<qint64> wholeSecondsToWait(std::optional<double> seconds)
{
    // A wait too large to count in whole seconds is as good as unknown. Checked before the cast,
    // which could not hold an endless or huge value.
    constexpr double largestWait = 9.0e15;
    if (!seconds || !std::isfinite(*seconds) || *seconds <= 0 || *seconds > largestWait)
        return std::nullopt;
    return static_cast<qint64>(std::ceil(*seconds));
}

QString retryWaitText(std::optional<double> seconds)
{
    const std::optional<qint64> wait = wholeSecondsToWait(seconds);
    if (!wait) {
        //: No retry time known
        //% "Please try again later."
        return qtTrId("error.wait.later");
    }
    const qint64 whole = *wait;
    if (whole < 60) {
        //: %1 = seconds
        //% "Try again in %1 seconds."
        return qtTrId("error.wait.seconds").arg(whole);
    }
    if (whole % 60 != 0) {
        //: First %1 = minutes, second %2 = seconds
        //% "Try again in %1 minutes %2 seconds."
        return qtTrId("error.wait.minutesSeconds").arg(whole / 60).arg(whole % 60);
    }
    //: %1 = minutes
    //% "Try again in %1 minutes."
    return qtTrId("error.wait.minutes").arg(whole / 60);
}

QString userFacingMessage(const QuorvelError &error)
{
    using E = QuorvelError;
    return std::visit(
        [](const auto &value) -> QString {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, E::Transport>) {
                return transportText(value.code);
            } else if constexpr (std::is_same_v<T, E::Decoding>) {
                //: The server response could not be decoded
                //% "The app couldn’t read the server’s response and may need an update. "
                //% "Please report this to your technical team."
                return qtTrId("error.decoding");
            } else if constexpr (std::is_same_v<T, E::AccountLocked>) {
                //: Account locked. %1 = sentence saying how long to wait
                //% "Too many failed sign-in attempts, so this account is temporarily locked. %1"
                return qtTrId("error.accountLocked").arg(retryWaitText(value.retryAfter));
            } else if constexpr (std::is_same_v<T, E::IPRateLimited>) {
                //: Rate limited. %1 = sentence saying how long to wait
                //% "Too many attempts from this device. %1"
                return qtTrId("error.ipRateLimited").arg(retryWaitText(value.retryAfter));
            } else if constexpr (std::is_same_v<T, E::Unauthorized> || std::is_same_v<T, E::SessionExpired>) {
                //: Session expired
                //% "Your session has expired. Please sign in again."
                return qtTrId("error.sessionExpired");
            } else if constexpr (std::is_same_v<T, E::AIHandlingUnavailable>) {
                return aiUnavailableText();
            } else if constexpr (std::is_same_v<T, E::NotFound>) {
                if (value.routeMissing) {
                    //: 404 without the server's error body: the server does not offer what was asked for
                    //% "This feature isn’t available on this server."
                    return qtTrId("error.notOnThisServer");
                }
                //: 404
                //% "This couldn’t be found — it may have been deleted."
                return qtTrId("error.notFound");
            } else if constexpr (std::is_same_v<T, E::Validation>) {
                return validationText(value);
            } else if constexpr (std::is_same_v<T, E::Forbidden>) {
                return permissionDeniedMessage(value.message);
            } else if constexpr (std::is_same_v<T, E::Conflict>) {
                //: 409 conflict
                //% "Someone else just updated this conversation. Refresh and try again."
                return qtTrId("error.conflict");
            } else if constexpr (std::is_same_v<T, E::Unprocessable>) {
                return shownServerMessage(value.message);
            } else if constexpr (std::is_same_v<T, E::Server>) {
                //: 5xx
                //% "The server is temporarily unavailable. Please try again shortly."
                return qtTrId("error.server");
            } else if constexpr (std::is_same_v<T, E::Unexpected>) {
                //: Unexpected HTTP status. %1 = status code
                //% "Something went wrong (HTTP %1)."
                return qtTrId("error.unexpected").arg(static_cast<qint64>(value.status));
            } else if constexpr (std::is_same_v<T, E::InvalidCredentials>) {
                //: Sign-in failed. Must not reveal whether the email exists.
                //% "Incorrect email or password."
                return qtTrId("error.invalidCredentials");
            } else if constexpr (std::is_same_v<T, E::PasswordLoginUnavailable>) {
                //: Password sign-in failed because the account (created with Google) has no password. Must not suggest
                //: Google sign-in: the app has none.
                //% "This account doesn’t have a password yet. Click “Forgot password?” to set one, then sign in here."
                return qtTrId("error.passwordLoginUnavailable.setPassword");
            } else if constexpr (std::is_same_v<T, E::RoleNotAllowed>) {
                //: The account role is not allowed to use the app
                //% "This account’s role can’t use the support app. Ask your workspace admin for access."
                return qtTrId("error.roleNotAllowed");
            } else if constexpr (std::is_same_v<T, E::WorkspaceAmbiguous>) {
                //: Fallback when the account belongs to several workspaces
                //% "This email belongs to more than one workspace. "
                //% "Enter the workspace ID on the sign-in screen and try again."
                return qtTrId("auth.workspaceAmbiguous");
            } else if constexpr (std::is_same_v<T, E::EmailLoginDisabled>) {
                //: Email/password sign-in is temporarily disabled for everyone. Must not suggest Google sign-in: the
                //: app has none.
                //% "Email and password sign-in is turned off right now, so you can’t sign in to the app. "
                //% "Please try again later."
                return qtTrId("error.emailLoginDisabled.tryLater");
            } else if constexpr (std::is_same_v<T, E::OAuthDisabled>) {
                //: Google sign-in disabled by the workspace
                //% "This workspace has turned off Google sign-in. Use your email and password instead."
                return qtTrId("error.oauthDisabled");
            } else {
                static_assert(std::is_same_v<T, E::AIConsentRequired>);
                //: Shown if a dictation / translation request was blocked because the user hasn't agreed to the
                //: third-party AI notice
                //% "Dictation and Translate are off. Turn them on in Settings › AI Features."
                return qtTrId("error.aiConsentRequired");
            }
        },
        error.value());
}

QString userFacingMessage(const std::exception &error)
{
    if (const auto *quorvelError = dynamic_cast<const QuorvelError *>(&error))
        return userFacingMessage(*quorvelError);
    return genericErrorText();
}

QString userFacingMessage(const std::exception_ptr &error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception &thrown) {
        return userFacingMessage(thrown);
    } catch (...) {
    }
    return genericErrorText();
}

} // namespace Kestrio
