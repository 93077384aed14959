#pragma once

#include "QuorvelKit/Networking/AIConsentChecking.h"

namespace Quorvel {

//! A consent answer that never changes.
class FixedAIConsent final : public AIConsentChecking {
public:
    explicit FixedAIConsent(bool granted) : m_granted(granted) { }

    [[nodiscard]] bool isGranted() const override { return m_granted; }

private:
    bool m_granted;
};

} // namespace Quorvel
