import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Messages

// The menu of a bubble: headed by the send time (and the read time), then copying for a message
// with text, reporting for a visitor's public message, and deleting. Reporting and deleting show
// only where the screen acts on them, so no item does nothing.
Menu {
    id: menu

    required property messageRowContent message
    //! Whether the screen handles a report of the message.
    property bool canReport: false
    //! Whether the screen handles a request to delete the message.
    property bool canDelete: false

    signal report(string reason)

    signal requestDelete

    objectName: "messageContextMenu"
    // Made afresh for each opening, so the items fit the message as it is now.
    Component.onCompleted: {
        if (!message.hasText)
            removeItem(copyItem);
        const reports = canReport && message.canReport;
        if (!reports)
            removeMenu(reportMenu);
        if (!canDelete)
            removeItem(deleteItem);
        if (!reports && !canDelete)
            removeItem(actionsSeparator);
    }

    PlainMenuItem {
        objectName: "messageMenuHeader"
        text: menu.message.menuHeader
        enabled: false
    }
    PlainMenuItem {
        id: copyItem

        objectName: "copyMessageMenuItem"
        //: Context-menu item that copies a message's text
        //% "Copy message"
        text: qsTrId("Copy message")
        onTriggered: MessageText.copy(menu.message.text.text)
    }
    MenuSeparator {
        id: actionsSeparator
    }
    Menu {
        id: reportMenu

        objectName: "reportMessageMenu"
        //: Long-press menu on a visitor message: submenu to report it (reasons follow)
        //% "Report"
        title: qsTrId("moderation.report.menu")

        PlainMenuItem {
            objectName: "reportReason_harassment"
            text: MessageText.reportReasonLabel("harassment")
            onTriggered: menu.report("harassment")
        }
        PlainMenuItem {
            objectName: "reportReason_spam"
            text: MessageText.reportReasonLabel("spam")
            onTriggered: menu.report("spam")
        }
        PlainMenuItem {
            objectName: "reportReason_inappropriate"
            text: MessageText.reportReasonLabel("inappropriate")
            onTriggered: menu.report("inappropriate")
        }
        PlainMenuItem {
            objectName: "reportReason_other"
            text: MessageText.reportReasonLabel("other")
            onTriggered: menu.report("other")
        }
    }
    PlainMenuItem {
        id: deleteItem

        objectName: "deleteMessageMenuItem"
        //: Context-menu item that deletes a message for everyone
        //% "Delete message"
        text: qsTrId("Delete message")
        onTriggered: menu.requestDelete()
    }
}
