#include "Session/SecretServiceKeychain.h"

#include "Session/KeychainError.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

namespace Kestrio {

namespace {

//! Runs the job to its end; the caller owns it and reads its result afterwards.
QCoro::Task<> run(QKeychain::Job *job, QString key)
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
}

[[noreturn]] void throwFailure(const QKeychain::Job &job)
{
    throw KeychainError(job.error(), job.errorString());
}

} // namespace

SecretServiceKeychain::SecretServiceKeychain(QString service) : m_service(std::move(service))
{
}

QCoro::Task<std::optional<QByteArray>> SecretServiceKeychain::read(QString key)
{
    QKeychain::ReadPasswordJob job(m_service);
    co_await run(&job, std::move(key));
    if (job.error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job.error() != QKeychain::NoError)
        throwFailure(job);
    co_return job.binaryData();
}

QCoro::Task<> SecretServiceKeychain::write(QString key, QByteArray data)
{
    // The Secret Service replaces an item with the same attributes in place; deleting first would
    // lose the old value whenever the new one cannot be stored.
    QKeychain::WritePasswordJob job(m_service);
    job.setBinaryData(data);
    co_await run(&job, std::move(key));
    if (job.error() != QKeychain::NoError)
        throwFailure(job);
}

QCoro::Task<> SecretServiceKeychain::remove(QString key)
{
    QKeychain::DeletePasswordJob job(m_service);
    co_await run(&job, std::move(key));
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        throwFailure(job);
}

} // namespace Kestrio
