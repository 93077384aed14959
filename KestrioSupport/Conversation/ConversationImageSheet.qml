import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// An image attachment of a message, in a sheet nearly the size of the window: `present(messageId,
// attachmentIndex, name)` shows it under the file's name. Each showing starts anew; closing forgets
// which image it was.
PresentedDialog {
    id: sheet

    property string messageId
    property int attachmentIndex: -1
    property string name

    function present(messageId: string, attachmentIndex: int, name: string) {
        sheet.messageId = messageId;
        sheet.attachmentIndex = attachmentIndex;
        sheet.name = name;
        open();
    }

    objectName: "conversationImageSheet"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width - 48 : 0
    height: parent ? parent.height - 48 : 0
    modal: true
    onClosed: {
        messageId = "";
        attachmentIndex = -1;
        name = "";
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8

            Label {
                objectName: "conversationImageName"
                Layout.fillWidth: true
                text: sheet.name
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Button {
                objectName: "conversationImageCloseButton"
                flat: true
                //% "Close"
                text: qsTrId("Close")
                onClicked: sheet.close()
            }
        }
    }
}
