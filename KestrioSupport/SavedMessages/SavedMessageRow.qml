import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// One flagged message in the "Flagged" list: its status chip, the visitor and when it was flagged,
// the message, the note if there is one, and who flagged or completed it. A click anywhere opens
// the message; the swipes and the right-click menu change the status or the note.
RowSwipeDelegate {
    id: row

    required property int index
    required property string savedId
    required property string statusLabel
    required property string statusKind
    required property bool isDone
    required property string contact
    required property string flagTime
    required property string excerpt
    required property string note
    required property string byline

    //% "Reopen"
    readonly property string reopenText: qsTrId("Reopen")
    //% "Done"
    readonly property string doneText: qsTrId("Done")

    signal toggleDoneRequested
    signal noteEditRequested

    function openMenu(x: real, y: real) {
        menu.popup(row, x, y);
    }

    width: ListView.view ? ListView.view.width : implicitWidth
    topPadding: 10
    bottomPadding: 10
    leftPadding: 16
    rightPadding: 16
    Accessible.name: contact + ", " + excerpt + ", " + byline
    onContextMenuRequested: (x, y) => openMenu(x, y)

    background: Rectangle {
        color: row.hovered ? palette.alternateBase : palette.base
        border.width: row.visualFocus ? 2 : 0
        border.color: palette.highlight
    }
    contentItem: ColumnLayout {
        spacing: 6

        RowLayout {
            spacing: 8

            SavedStatusChip {
                kind: row.statusKind
                text: row.statusLabel
            }
            Label {
                Layout.fillWidth: true
                text: row.contact
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.bold: true
            }
            Label {
                Layout.leftMargin: 4
                text: row.flagTime
                color: Theme.secondaryInk
                font.pixelSize: 12 * TextScale.factor
            }
        }
        Label {
            Layout.fillWidth: true
            text: row.excerpt
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: row.isDone ? Theme.secondaryInk : Theme.primaryInk
        }
        RowLayout {
            Layout.fillWidth: true
            visible: row.note !== ""
            spacing: 5

            SymbolImage {
                Layout.alignment: Qt.AlignTop
                symbol: "square.and.pencil"
                color: Theme.orangeAccent
            }
            Label {
                objectName: "savedNoteLine"
                Layout.fillWidth: true
                text: row.note
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                color: Theme.orangeAccent
                font.pixelSize: 12 * TextScale.factor
            }
        }
        Label {
            Layout.fillWidth: true
            text: row.byline
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.secondaryInk
            font.pixelSize: 11 * TextScale.factor
        }
    }
    // The swipe actions are components of their own; qmllint 6.4 cannot see the row's id from them.
    // qmllint disable unqualified
    swipe.left: Button {
        height: row.height
        //% "Note"
        text: qsTrId("Note")
        icon.name: SymbolIcons.iconName("square.and.pencil")
        palette.button: Theme.primaryInk
        palette.buttonText: palette.base
        onClicked: {
            row.swipe.close();
            row.noteEditRequested();
        }
    }
    swipe.right: Button {
        objectName: row.isDone ? "reopenSavedButton" : "markSavedDoneButton"
        height: row.height
        anchors.right: parent.right
        text: row.isDone ? row.reopenText : row.doneText
        icon.name: SymbolIcons.iconName(row.isDone ? "arrow.uturn.backward" : "checkmark.circle")
        palette.button: row.isDone ? Theme.orangeAccent : Theme.greenAccent
        palette.buttonText: Theme.onAccent
        onClicked: {
            row.swipe.close();
            row.toggleDoneRequested();
        }
    }

    // qmllint enable unqualified
    Menu {
        id: menu

        PlainMenuItem {
            objectName: "savedNoteMenuItem"
            symbol: "square.and.pencil"
            //% "Edit note"
            readonly property string editText: qsTrId("Edit note")
            //% "Add note"
            readonly property string addText: qsTrId("Add note")
            text: row.note !== "" ? editText : addText
            onTriggered: row.noteEditRequested()
        }
        PlainMenuItem {
            objectName: row.isDone ? "reopenSavedButton" : "markSavedDoneButton"
            symbol: row.isDone ? "arrow.uturn.backward" : "checkmark.circle"
            text: row.isDone ? row.reopenText : row.doneText
            onTriggered: row.toggleDoneRequested()
        }
    }
}
