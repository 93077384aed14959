/*
 * Runs the openssl command line tool to make a CA and a server certificate signed by it, then
 * loads the results into Qt's SSL types. The work goes through files in one folder: an extensions
 * file is written first, three openssl commands build on each other's output there, and the PEM
 * files are read back. A command that fails sets error and ends the run, so the caller gets a
 * complete set or nothing. The tool must be on the search path.
 */
#include "CertificateAuthority.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace StandIn {

namespace {

// Blocks until the tool ends, for at most 30 seconds. A timeout, a crash and a non-zero exit code
// all count as failure, and error then names the subcommand, such as req, with the tool's output.
bool runOpenSsl(const QString &folder, const QStringList &arguments, QString &error)
{
    QProcess openssl;
    openssl.setWorkingDirectory(folder);
    // openssl writes its diagnostics to standard error; merging the channels lets the single
    // readAll() below pick them up.
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        error = QStringLiteral("openssl %1 failed: %2")
                    .arg(arguments.value(0), QString::fromLocal8Bit(openssl.readAll()).trimmed());
        return false;
    }
    return true;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

std::optional<IssuedCertificates> CertificateAuthority::issue(const QString &folder, QString &error)
{
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot create %1").arg(folder);
        return std::nullopt;
    }
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Shared by both key-making commands. With -nodes the keys are written unencrypted, so openssl
    // asks for no passphrase and QSslKey needs none.
    const QStringList ecKey{QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    const QString extensionsPath = QDir(folder).filePath(QStringLiteral("server.ext"));
    {
        // The inner block closes the file, and so flushes it, before openssl opens it by name.
        QFile extensions(extensionsPath);
        if (!extensions.open(QIODevice::WriteOnly)) {
            error = QStringLiteral("cannot write %1").arg(extensionsPath);
            return std::nullopt;
        }
        // Clients match the address they connect to against subjectAltName, so a further host name
        // or address has to be added here.
        extensions.write("basicConstraints=critical,CA:FALSE\n"
                         "keyUsage=critical,digitalSignature\n"
                         "extendedKeyUsage=serverAuth\n"
                         "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    }

    // The order matters: the last command signs server.csr with ca.key and ca.pem, which the first
    // two leave in the folder. The && chain stops at the first failure, so error keeps that
    // command's message. The relative file names work because runOpenSsl sets the working
    // directory.
    const bool issued
        = runOpenSsl(folder,
                     QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey
                         + QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                       QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                                       QStringLiteral("-subj"), QStringLiteral("/CN=Kestrio Stand-in CA"),
                                       QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                       QStringLiteral("-addext"),
                                       QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")},
                     error)
        && runOpenSsl(folder,
                      QStringList{QStringLiteral("req")} + ecKey
                          + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                                        QStringLiteral("server.csr"), QStringLiteral("-subj"),
                                        QStringLiteral("/CN=127.0.0.1")},
                      error)
        && runOpenSsl(folder,
                      QStringList{QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                                  QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
                                  QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                                  QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                                  QStringLiteral("server.ext"), QStringLiteral("-out"), QStringLiteral("server.pem")},
                      error);
    if (!issued)
        return std::nullopt;

    IssuedCertificates certificates;
    certificates.caCertificatePath = QDir(folder).filePath(QStringLiteral("ca.pem"));
    const auto caCertificates = QSslCertificate::fromData(readFile(certificates.caCertificatePath));
    const auto serverCertificates
        = QSslCertificate::fromData(readFile(QDir(folder).filePath(QStringLiteral("server.pem"))));
    // The algorithm has to be given to QSslKey, so it must change together with the key type in
    // ecKey.
    certificates.serverKey = QSslKey(readFile(QDir(folder).filePath(QStringLiteral("server.key"))), QSsl::Ec);
    if (caCertificates.isEmpty() || serverCertificates.isEmpty() || certificates.serverKey.isNull()) {
        error = QStringLiteral("the issued certificates cannot be read back");
        return std::nullopt;
    }
    certificates.caCertificate = caCertificates.first();
    certificates.serverCertificate = serverCertificates.first();
    // The CA's key is only needed to sign once; nothing should be able to sign with it later.
    QFile::remove(QDir(folder).filePath(QStringLiteral("ca.key")));
    return certificates;
}

} // namespace StandIn
