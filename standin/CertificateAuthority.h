#pragma once

#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>

#include <optional>

namespace StandIn {

//! A throw-away certificate authority and the server certificate it signs for 127.0.0.1 and localhost.
struct IssuedCertificates {
    QString caCertificatePath;
    QSslCertificate caCertificate;
    QSslCertificate serverCertificate;
    QSslKey serverKey;
};

class CertificateAuthority {
public:
    //! Creates the CA and the server certificate in folder (made 0700) with the openssl tool.
    //! On failure gives nothing and sets error.
    [[nodiscard]] static std::optional<IssuedCertificates> issue(const QString &folder, QString &error);
};

} // namespace StandIn
