#include "AIConsent/AIConsentPrompt.h"

#include "AIConsent/AIConsentCenter.h"

#include <QCoroFuture>
#include <QFuture>
#include <QPromise>

#include <utility>

namespace Kestrio {

namespace {

void answer(const std::shared_ptr<QPromise<bool>> &waiting, bool granted)
{
    if (!waiting)
        return;
    waiting->addResult(granted);
    waiting->finish();
}

} // namespace

AIConsentPrompt::AIConsentPrompt(QObject *parent) : AIConsentPrompt(AIConsentCenter::shared(), parent)
{
}

AIConsentPrompt::AIConsentPrompt(AIConsentCenter &center, QObject *parent) : QObject(parent), m_center(&center)
{
}

AIConsentPrompt::~AIConsentPrompt()
{
    // Its sheet goes with it, without closing: nobody must be left waiting for an answer.
    answer(std::exchange(m_waiting, nullptr), false);
}

QString AIConsentPrompt::requestId() const
{
    return m_request ? m_request->id.toString(QUuid::WithoutBraces) : QString();
}

QString AIConsentPrompt::purposeName() const
{
    return m_request ? Quorvel::AIDataSharing::rawValue(m_request->purpose) : QString();
}

QCoro::Task<bool> AIConsentPrompt::ensureConsent(Quorvel::AIDataSharing::Purpose purpose)
{
    if (m_center && m_center->isGranted())
        co_return true;
    if (m_waiting)
        co_return false;
    auto waiting = std::make_shared<QPromise<bool>>();
    waiting->start();
    const QFuture<bool> answered = waiting->future();
    m_waiting = std::move(waiting);
    m_request = Request{QUuid::createUuid(), purpose};
    emit requestChanged();
    // Nothing of the prompt is touched after the wait: it may be gone by then.
    const bool granted = co_await answered;
    co_return granted;
}

void AIConsentPrompt::agree()
{
    if (m_center)
        m_center->setGranted(true);
    resolve(true);
}

void AIConsentPrompt::resolve(bool granted)
{
    // The answer is taken before the question closes: closing the sheet answers "no" as it goes,
    // which must find nobody waiting any more.
    answer(std::exchange(m_waiting, nullptr), granted);
    if (!m_request)
        return;
    m_request.reset();
    emit requestChanged();
}

} // namespace Kestrio
