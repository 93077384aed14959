import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Messages

// The menu of a bubble: headed by the send time (and the read time), then copying for a message
// with text, reporting for a visitor's public message, and deleting.
Menu {
    id: menu

    required property messageRowContent message

    signal report(string reason)
    signal requestDelete

    objectName: "messageContextMenu"
    // Made afresh for each opening, so the items fit the message as it is now.
    Component.onCompleted: {
        if (!message.hasText)
            removeItem(copyItem);
        if (!message.canReport)
            removeMenu(reportMenu);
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
        onTriggered: MessageText.copy(menu.message.text)
    }
    MenuSeparator {
    }
    Menu {
        id: reportMenu

        objectName: "reportMessageMenu"
        //: Long-press menu on a visitor message: submenu to report it (reasons follow)
        //% "Report"
        title: qsTrId("moderation.report.menu")

        Instantiator {
            model: MessageText.reportReasons()
            onObjectAdded: (index, object) => reportMenu.insertItem(index, object)
            onObjectRemoved: (index, object) => reportMenu.removeItem(object)

            PlainMenuItem {
                required property string modelData

                objectName: "reportReason_" + modelData
                text: MessageText.reportReasonLabel(modelData)
                onTriggered: menu.report(modelData)
            }
        }
    }
    PlainMenuItem {
        objectName: "deleteMessageMenuItem"
        //: Context-menu item that deletes a message for everyone
        //% "Delete message"
        text: qsTrId("Delete message")
        onTriggered: menu.requestDelete()
    }
}
