#pragma once

#include "FrameWaiter.h"

#include "Inbox/InboxConversationList.h"
#include "Organize/ConversationPinStore.h"
#include "Organize/ConversationTitleStore.h"
#include "QuorvelKit/Models/ConversationSummary.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QQmlApplicationEngine>
#include <QString>

//! The inbox screen's list with its own row delegate in a window, over rows made up here: what the
//! inbox benchmarks draw. The window takes the list model as its initial property "rows".
namespace InboxListWindow {

inline const QByteArray screen = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Inbox

ApplicationWindow {
    required property var rows

    width: 400
    height: 900
    visible: true

    ListView {
        objectName: "list"
        anchors.fill: parent
        model: rows
        reuseItems: true
        delegate: ConversationRow {
            width: ListView.view.width
        }
    }
}
)";

//! Row `index` of the inbox, `index` 0 the newest; each row has a visitor of its own.
inline Quorvel::ConversationSummary row(int index, const QDateTime &now)
{
    Quorvel::ConversationSummary summary;
    summary.id = QStringLiteral("conv_%1").arg(index, 6, 10, QChar(u'0'));
    summary.status = Quorvel::ConversationStatus(index % 4 == 0 ? QStringLiteral("PENDING") : QStringLiteral("OPEN"));
    summary.aiHandling = index % 3 == 0;
    summary.lastMessageAt = now.addSecs(-qint64{index} * 90);
    summary.lastMessagePreview = QStringLiteral("Could you check the delivery address of order %1, please?").arg(index);
    summary.unreadCount = index % 5;
    summary.contact.id = QStringLiteral("ct_%1").arg(index);
    summary.contact.name = QStringLiteral("Visitor %1").arg(index);
    summary.contact.platform = QStringLiteral("web");
    summary.contact.country = index % 2 == 0 ? std::optional(QStringLiteral("Portugal")) : std::nullopt;
    summary.contact.online = index % 2 == 0;
    if (index % 7 == 0)
        summary.title = QStringLiteral("Order %1 did not arrive").arg(index);
    return summary;
}

//! The first `count` rows, as the inbox holds them.
inline QList<Quorvel::InboxRow> rows(int count, const QDateTime &now)
{
    QList<Quorvel::InboxRow> made;
    made.reserve(count);
    for (int index = 0; index < count; ++index)
        made.append(row(index, now));
    return made;
}

//! The inbox's list over pin and title stores of its own, and the window that shows it.
struct Inbox {
    Kestrio::ConversationPinStore pins;
    Kestrio::ConversationTitleStore titles;
    Kestrio::InboxConversationList list{pins, titles};
    QQmlApplicationEngine engine;

    //! Loads the window over the list; none when it did not load.
    [[nodiscard]] QQuickWindow *show()
    {
        engine.setInitialProperties({{QStringLiteral("rows"), QVariant::fromValue(&list)}});
        engine.loadData(screen);
        return FrameWaiter::loadedWindow(engine);
    }
};

} // namespace InboxListWindow
