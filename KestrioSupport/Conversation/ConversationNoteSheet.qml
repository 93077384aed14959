import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// The note of a flagged message, as a sheet: `present(messageId, note)` shows it with the flag's
// note (empty when it has none). It only shows the note, so its title says no more than "Note",
// until the note editor takes its place.
FormSheet {
    id: sheet

    // The flagged message whose note is shown; empty while closed.
    property string messageId
    property string note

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
                objectName: "conversationNoteTitle"
                Layout.fillWidth: true
                //: Title of the sheet that shows the note of a flagged message
                //% "Note"
                text: qsTrId("conversation.note.title")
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
