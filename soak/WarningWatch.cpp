/*
 * Puts itself in as Qt's message handler for its lifetime, records what is more severe than info
 * as "category: text", and passes each message on to the handler it replaced.
 */
#include "WarningWatch.h"

namespace Kestrio::Soak {

namespace {

//! The watch that takes the messages now; the handler Qt calls is a plain function.
WarningWatch *current = nullptr;

} // namespace

WarningWatch::WarningWatch()
{
    Q_ASSERT_X(!current, "WarningWatch", "one watch at a time");
    // Set before the handler goes in, so that its first message already finds a watch.
    current = this;
    m_previous = qInstallMessageHandler(&WarningWatch::handle);
}

WarningWatch::~WarningWatch()
{
    // Undone in reverse: the old handler is back before the pointer is cleared.
    qInstallMessageHandler(m_previous);
    current = nullptr;
}

void WarningWatch::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (current && type != QtDebugMsg && type != QtInfoMsg) {
        const QString category = QString::fromLatin1(context.category ? context.category : "default");
        if (category.startsWith(QLatin1String("kestrio")) || category.startsWith(QLatin1String("quorvel")))
            ++current->m_programWarnings[category];
        current->m_warnings.append(category + QStringLiteral(": ") + message);
    }
    if (current && current->m_previous)
        current->m_previous(type, context, message);
}

} // namespace Kestrio::Soak
