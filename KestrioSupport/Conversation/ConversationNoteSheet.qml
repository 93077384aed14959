import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// The note of a flagged message, as a sheet: `present(messageId, note)` shows it with the flag's
// note (empty when it has none). It only shows the note until the note editor takes its place.
FormSheet {
    id: sheet

    // The flagged message whose note is shown; empty while closed.
    property string messageId
    property string note
    //: Message context menu item that adds a note to the message's flag
    //% "Add note"
    readonly property string addNoteTitle: qsTrId("Add note")
    //: Message context menu item that edits the note of the message's flag
    //% "Edit note"
    readonly property string editNoteTitle: qsTrId("Edit note")

    function present(messageId: string, note: string) {
        sheet.messageId = messageId;
        sheet.note = note;
        open();
    }

    objectName: "conversationNoteSheet"
    onClosed: {
        messageId = "";
        note = "";
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8

            Label {
                Layout.fillWidth: true
                text: sheet.note === "" ? sheet.addNoteTitle : sheet.editNoteTitle
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Button {
                objectName: "conversationNoteCloseButton"
                flat: true
                //: Button that closes a sheet without changing anything
                //% "Close"
                text: qsTrId("Close")
                onClicked: sheet.close()
            }
        }
    }

    Label {
        objectName: "conversationNoteText"
        anchors.left: parent.left
        anchors.right: parent.right
        text: sheet.note
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
    }
}
