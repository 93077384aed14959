import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.SavedMessages
import Kestrio.Session

// The note of a flagged message as a sheet: `present(source, key)` asks the source (the Flagged
// list, or an open conversation's flags) to start the editor on that item, and opens when it did.
// Save sends the note and closes once the server kept it; Cancel closes without saving.
FormSheet {
    id: sheet

    function present(source: QtObject, key: string) {
        // Each source (the list's model, a conversation's flags) has its own way to start the editor.
        // qmllint disable
        if (source.prepareNoteEditor(key, editor))
            open();
    // qmllint enable
    }

    objectName: "savedNoteEditor"
    padding: 16
    closePolicy: editor.isSaving ? Popup.NoAutoClose : Popup.CloseOnEscape
    onOpened: noteField.forceActiveFocus()

    SavedNoteEditorModel {
        id: editor

        session: AppSession
        onSaved: sheet.close()
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8

            Button {
                objectName: "cancelNoteButton"
                flat: true
                enabled: !editor.isSaving
                //: Generic cancel button
                //% "Cancel"
                text: qsTrId("common.cancel")
                onClicked: sheet.close()
            }
            Label {
                Layout.fillWidth: true
                text: qsTrId("Note")
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            BusyIndicator {
                visible: editor.isSaving
                running: visible
                implicitWidth: 24
                implicitHeight: 24
            }
            Button {
                objectName: "saveNoteButton"
                visible: !editor.isSaving
                flat: true
                enabled: editor.canSave
                //: Generic save button
                //% "Save"
                text: qsTrId("common.save")
                onClicked: editor.save()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Label {
            //% "Flagged message"
            text: qsTrId("Flagged message")
            font.bold: true
        }
        Label {
            objectName: "noteMessageText"
            Layout.fillWidth: true
            text: editor.messageText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
            color: Theme.secondaryInk
            font.pixelSize: 12 * TextScale.factor
        }
        RowLayout {
            visible: editor.contactName !== ""
            Layout.fillWidth: true

            Label {
                //% "Conversation"
                text: qsTrId("Conversation")
                font.pixelSize: 12 * TextScale.factor
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: editor.contactName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 12 * TextScale.factor
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8

            Label {
                Layout.fillWidth: true
                text: qsTrId("Note")
                font.bold: true
            }
            Label {
                objectName: "noteCharacterCount"
                text: editor.counterText
                color: editor.isOverLimit ? Theme.errorInk : Theme.secondaryInk
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 120

            TextArea {
                id: noteField

                objectName: "noteTextEditor"
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                Accessible.name: qsTrId("Note")
                Component.onCompleted: text = editor.text
                onTextChanged: editor.text = text
                // The model writes back only a text the field does not hold (a new editing).
                Connections {
                    function onMessageChanged() {
                        if (noteField.text !== editor.text)
                            noteField.text = editor.text;
                    }

                    target: editor
                }
            }
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            color: Theme.secondaryInk
            font.pixelSize: 12 * TextScale.factor
            //% "Leave this empty and save to remove the note."
            text: qsTrId("Leave this empty and save to remove the note.")
        }
        Label {
            objectName: "noteErrorText"
            Layout.fillWidth: true
            visible: editor.errorMessage !== ""
            text: editor.errorMessage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.errorInk
            font.pixelSize: 12 * TextScale.factor
        }
    }
}
