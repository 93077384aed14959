#pragma once

#include "QuorvelKit/Networking/AIConsentChecking.h"

#include <QString>

#include <memory>

class QSettings;

namespace Quorvel {

//! The agent's consent kept in the settings: an integer consent version under one key, where
//! anything above 0 means agreed. Every read goes to the settings, so all stores over the same
//! settings and key see a change at once.
class AIConsentStore final : public AIConsentChecking {
public:
    static constexpr QLatin1StringView defaultKey{"aiFeatures.thirdPartyConsentVersion"};
    static constexpr int currentVersion = 1;

    //! The app's store, over the application's settings and `defaultKey`.
    [[nodiscard]] static const std::shared_ptr<AIConsentStore> &shared();

    explicit AIConsentStore(std::shared_ptr<QSettings> settings, QString key = QString(defaultKey));

    [[nodiscard]] bool isGranted() const override;
    void grant();
    void revoke();

private:
    std::shared_ptr<QSettings> m_settings;
    QString m_key;
};

} // namespace Quorvel
