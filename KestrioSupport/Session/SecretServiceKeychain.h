#pragma once

#include "Session/Keychain.h"

namespace Kestrio {

//! The Keychain over the desktop's Secret Service (QtKeychain): every item of the app under one
//! service name, never in a plain-text fallback.
class SecretServiceKeychain final : public Keychain {
public:
    //! The app's service name; every stored item is found by it, so it never changes.
    static constexpr QStringView appService = u"org.kestrio.KestrioSupport";

    explicit SecretServiceKeychain(QString service = appService.toString());

    [[nodiscard]] const QString &service() const { return m_service; }

    [[nodiscard]] QCoro::Task<std::optional<QByteArray>> read(QString key) override;
    [[nodiscard]] QCoro::Task<> write(QString key, QByteArray data) override;
    [[nodiscard]] QCoro::Task<> remove(QString key) override;

private:
    QString m_service;
};

} // namespace Kestrio
