#include "Controls/LanguageChange.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace Kestrio {

LanguageChange &LanguageChange::shared()
{
    // A child of the application, so that it goes with it; one filter on the application for the
    // whole program, however many objects join.
    static QPointer<LanguageChange> watcher;
    if (!watcher) {
        auto *application = QCoreApplication::instance();
        Q_ASSERT_X(application, "LanguageChange", "needs the application");
        watcher = new LanguageChange(application);
        application->installEventFilter(watcher);
    }
    return *watcher;
}

bool LanguageChange::eventFilter(QObject *watched, QEvent *event)
{
    // The application hears of every translator installed or removed, at once.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        emit changed();
    return QObject::eventFilter(watched, event);
}

} // namespace Kestrio
