/*
 * Couples the server's lifetime to the process-wide default TLS configuration, saved at
 * construction and put back by stop(), which the destructor also calls.
 */
#include "StandInFixture.h"

namespace Kestrio::Testing {

StandInFixture::StandInFixture() : m_originalConfiguration(QSslConfiguration::defaultConfiguration())
{
}

StandInFixture::~StandInFixture()
{
    stop();
}

bool StandInFixture::start(const StandIn::StandInServer::Options &options)
{
    QString error;
    if (!m_server.start(options, error)) {
        qWarning("The stand-in did not start: %s", qUtf8Printable(error));
        return false;
    }
    setCaTrusted(true);
    return true;
}

void StandInFixture::stop()
{
    m_server.stop();
    QSslConfiguration::setDefaultConfiguration(m_originalConfiguration);
}

void StandInFixture::setCaTrusted(bool trusted)
{
    // Starting from the saved configuration, not the current default, keeps repeated calls from
    // piling up CAs.
    auto configuration = m_originalConfiguration;
    if (trusted)
        configuration.addCaCertificate(m_server.caCertificate());
    QSslConfiguration::setDefaultConfiguration(configuration);
}

QUrl StandInFixture::url(const QString &path) const
{
    auto url = m_server.baseUrl();
    // Both "a/b" and "/a/b" give the path "/a/b"; an empty path gives "/". A '?' is taken as part
    // of the path, not as the start of a query.
    url.setPath(path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path);
    return url;
}

} // namespace Kestrio::Testing
