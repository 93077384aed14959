/*
 * Reads PEM certificates from the path in an environment variable and adds them to Qt's default
 * TLS configuration, beside the authorities already there.
 */
#include "ExtraCaCertificates.h"

#include <QSslCertificate>
#include <QSslConfiguration>

namespace Kestrio {

bool installExtraCaCertificates(QString &error)
{
    const QString path = qEnvironmentVariable(extraCaCertificatesVariable);
    if (path.isEmpty())
        return true;
    const auto certificates = QSslCertificate::fromPath(path, QSsl::Pem);
    if (certificates.isEmpty()) {
        error = QStringLiteral("%1: no certificate could be read from %2")
                    .arg(QString::fromLatin1(extraCaCertificatesVariable), path);
        return false;
    }
    // This is a copy: the added certificates count only once it is set back as the default.
    auto configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
    return true;
}

} // namespace Kestrio
