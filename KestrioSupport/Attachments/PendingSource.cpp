/*
 * Runs blocking work on the thread pool and brings its result back to an awaiting coroutine. An
 * expected failure travels as text in a variant and becomes an exception again after the await.
 */
#include "Attachments/PendingSource.h"

#include "Attachments/AttachmentSourceError.h"

#include <QCoroFuture>
#include <QtConcurrent>

#include <variant>

namespace Kestrio {

namespace {

//! The work's payload, or the text it failed with: a thrown error cannot cross the thread pool.
std::variant<ImagePayload, QString> runCaught(const std::function<ImagePayload()> &work)
{
    try {
        return work();
    } catch (const AttachmentSourceError &error) {
        return error.message();
    }
}

QCoro::Task<PendingSource::Prepared> runOffThread(std::function<ImagePayload()> work)
{
    std::variant<ImagePayload, QString> outcome = co_await QtConcurrent::run(runCaught, std::move(work));
    if (const auto *message = std::get_if<QString>(&outcome))
        throw AttachmentSourceError(*message);
    co_return PendingSource::Prepared{.payload = std::get<ImagePayload>(std::move(outcome)), .preview = {}};
}

} // namespace

std::function<QCoro::Task<PendingSource::Prepared>()> PendingSource::offThread(std::function<ImagePayload()> work)
{
    // The lambda only starts the coroutine and passes a copy of the work as its parameter. The
    // coroutine therefore does not depend on this lambda staying alive, and the lambda can be
    // called again.
    return [work = std::move(work)] { return runOffThread(work); };
}

} // namespace Kestrio
