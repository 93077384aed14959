#include "Messages/MessageStrings.h"

#include "Session/UserFacingMessage.h"

#include <type_traits>

using Quorvel::MessageTranslationError;

namespace Kestrio::MessageStrings {

namespace {

QString rateLimitedText(std::optional<double> retryAfter)
{
    const std::optional<qint64> wait = wholeSecondsToWait(retryAfter);
    if (!wait) {
        //: Translation rate limited, no wait time known
        //% "Too many translations at once. Try again in a minute."
        return qtTrId("message.translate.rateLimited");
    }
    //: %1 = seconds to wait
    //% "Too many translations at once. Try again in %1 seconds."
    return qtTrId("message.translate.rateLimitedSeconds").arg(*wait);
}

} // namespace

QString voiceMessageA11y(const QString &fileName, const std::optional<QString> &duration)
{
    if (duration) {
        //: VoiceOver label of a voice message. %1 = duration, e.g. 0:42
        //% "Voice message, %1"
        return qtTrId("message.audio.a11yDuration").arg(*duration);
    }
    //: VoiceOver label of a voice message without known duration. %1 = file name
    //% "Voice message %1"
    return qtTrId("message.audio.a11yName").arg(fileName);
}

QString fileA11y(const QString &fileName, const std::optional<QString> &size)
{
    if (size) {
        //: Screen-reader label of a file attachment. First %1 = file name, second %2 = size
        //% "File %1, %2. Click to open."
        return qtTrId("message.file.openA11ySized").arg(fileName, *size);
    }
    //: Screen-reader label of a file attachment. %1 = file name
    //% "File %1. Click to open."
    return qtTrId("message.file.openA11y").arg(fileName);
}

QString videoA11y(const QString &fileName, const std::optional<QString> &duration)
{
    if (duration) {
        //: Screen-reader label of a video. First %1 = file name, second %2 = duration
        //% "Video %1, %2. Click to play."
        return qtTrId("message.video.playA11yDuration").arg(fileName, *duration);
    }
    //: Screen-reader label of a video. %1 = file name
    //% "Video %1. Click to play."
    return qtTrId("message.video.playA11y").arg(fileName);
}

QString translationError(const MessageTranslationError &error)
{
    using E = MessageTranslationError;
    return std::visit(
        [](const auto &value) -> QString {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, E::FeatureDisabled>) {
                return featureNotEnabledText();
            } else if constexpr (std::is_same_v<T, E::RateLimited>) {
                return rateLimitedText(value.retryAfter);
            } else if constexpr (std::is_same_v<T, E::Other>) {
                return userFacingMessage(value.error);
            } else if constexpr (std::is_same_v<T, E::QuotaExceeded>) {
                return featureUnavailableNowText();
            } else if constexpr (std::is_same_v<T, E::Unavailable>) {
                //: Translation service unavailable
                //% "Translation isn't available right now. Try again later."
                return qtTrId("message.translate.unavailable");
            } else if constexpr (std::is_same_v<T, E::NotFound>) {
                //: Message to translate was deleted
                //% "This message no longer exists."
                return qtTrId("message.translate.notFound");
            } else if constexpr (std::is_same_v<T, E::UnsupportedLocale>) {
                //: Target language not supported
                //% "Translation into this language isn't supported."
                return qtTrId("message.translate.unsupportedLocale");
            } else if constexpr (std::is_same_v<T, E::TooLong>) {
                //: Message too long to translate
                //% "This message is too long to translate."
                return qtTrId("message.translate.tooLong");
            } else {
                static_assert(std::is_same_v<T, E::UpstreamFailed>);
                //: Translation failed
                //% "Couldn't translate this message. Try again."
                return qtTrId("message.translate.failed");
            }
        },
        error.value());
}

} // namespace Kestrio::MessageStrings
