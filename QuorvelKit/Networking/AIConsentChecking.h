#pragma once

namespace Quorvel {

//! Whether the agent has agreed to share content with the outside AI service (dictation, translation).
class AIConsentChecking {
public:
    virtual ~AIConsentChecking() = default;

    [[nodiscard]] virtual bool isGranted() const = 0;
};

} // namespace Quorvel
