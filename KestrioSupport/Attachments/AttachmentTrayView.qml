import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Attachments
import Kestrio.Controls

// The attachments waiting in the reply's tray, one chip each in tray order, with the tray's
// problem above them. Everything it shows lives in the tray; it only forwards removals and retries.
ColumnLayout {
    id: root

    required property AttachmentTray tray

    objectName: "attachmentTray"
    spacing: 6

    Label {
        objectName: "attachmentTrayProblem"
        Layout.fillWidth: true
        Layout.leftMargin: 2
        Layout.rightMargin: 2
        visible: root.tray.problem !== ""
        text: "\u26A0 " + root.tray.problem
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: Theme.orangeAccent
    }

    ListView {
        objectName: "attachmentTrayChips"
        Layout.fillWidth: true
        Layout.preferredHeight: contentItem.childrenRect.height + 4
        Layout.margins: 2
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.tray

        delegate: AttachmentChip {
            onRemoveRequested: id => root.tray.removeItem(id)
            onRetryRequested: id => root.tray.retryItem(id)
        }
    }
}
