/*
 * Keeps one minute clock for the whole process: shared makes it on first use, create hands that
 * same object to QML, and the inner clock's ticks are passed on as its own signal.
 */
#include "Messages/MessageMinuteTick.h"

#include "Controls/SharedForQml.h"

namespace Kestrio {

MessageMinuteTick &MessageMinuteTick::shared()
{
    static auto *tick
        = new MessageMinuteTick([] { return QDateTime::currentDateTimeUtc(); }); // lives as long as the process
    return *tick;
}

MessageMinuteTick *MessageMinuteTick::create(QQmlEngine *, QJSEngine *)
{
    return sharedForQml(shared());
}

MessageMinuteTick::MessageMinuteTick(Clock clock, QObject *parent) : QObject(parent), m_minutes(std::move(clock))
{
    connect(&m_minutes, &MinuteClock::ticked, this, &MessageMinuteTick::ticked);
}

} // namespace Kestrio
