/*
 * The default platform accepts both requests: an empty optional means no failure.
 */
#include "Media/AudioSessionPlatform.h"

namespace Kestrio {

std::optional<QString> AudioSessionPlatform::activate(Category, Mode)
{
    return std::nullopt;
}

std::optional<QString> AudioSessionPlatform::deactivate()
{
    return std::nullopt;
}

} // namespace Kestrio
