import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.Conversation

// The sheet that sets or clears the conversation's title for the whole team. It opens with the
// current title in the field; Save sends it and the sheet closes once the server stored it. While
// saving it cannot be dismissed; a refusal shows under the field and keeps what was typed.
FormSheet {
    id: sheet

    required property RenameConversationViewModel rename

    objectName: "renameConversationSheet"
    closePolicy: rename.isSaving ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: rename.begin()
    onOpened: field.forceActiveFocus()

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8

            Button {
                objectName: "renameConversationCancelButton"
                flat: true
                enabled: !sheet.rename.isSaving
                //: Generic cancel button
                //% "Cancel"
                text: qsTrId("common.cancel")
                onClicked: sheet.close()
            }
            Label {
                Layout.fillWidth: true
                //: Title of the rename conversation sheet
                //% "Rename conversation"
                text: qsTrId("conversation.rename.title")
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
            BusyIndicator {
                objectName: "renameConversationProgress"
                Layout.preferredHeight: 28
                Layout.preferredWidth: 28
                visible: sheet.rename.isSaving
                running: visible
            }
            Button {
                objectName: "renameConversationSaveButton"
                flat: true
                visible: !sheet.rename.isSaving
                enabled: sheet.rename.canSave
                //: Generic save button
                //% "Save"
                text: qsTrId("common.save")
                onClicked: sheet.rename.save()
            }
        }
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 6

        Label {
            id: fieldHeader

            //: Header above the conversation title field
            //% "Title"
            text: qsTrId("conversation.rename.fieldHeader")
            color: palette.placeholderText
            font.pixelSize: 12
        }
        TextField {
            id: field

            objectName: "renameConversationField"
            Layout.fillWidth: true
            enabled: !sheet.rename.isSaving
            text: sheet.rename.text
            Accessible.name: fieldHeader.text
            Accessible.description: fieldHint.text
            onTextEdited: sheet.rename.text = text
            onAccepted: sheet.rename.save()

            // The visitor's name, which the field shows while empty. Not the field's placeholder:
            // that one reads markup, and the name is the visitor's to write.
            Label {
                objectName: "renameConversationPlaceholder"
                x: field.leftPadding
                y: field.topPadding
                width: field.width - field.leftPadding - field.rightPadding
                height: field.height - field.topPadding - field.bottomPadding
                visible: field.length === 0 && field.preeditText === ""
                text: sheet.rename.visitorName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                verticalAlignment: field.verticalAlignment
                horizontalAlignment: field.effectiveHorizontalAlignment
                font: field.font
                color: field.placeholderTextColor
            }
        }
        Label {
            id: fieldHint

            Layout.fillWidth: true
            //: Footer explaining the conversation title
            //% "Your whole team sees this title. Leave it empty to show the visitor's name again."
            text: qsTrId("conversation.rename.hint")
            wrapMode: Text.Wrap
            color: palette.placeholderText
            font.pixelSize: 12
        }
        Label {
            objectName: "renameConversationCounter"
            text: sheet.rename.counterText
            color: sheet.rename.isTooLong ? Theme.errorInk : palette.placeholderText
            font.pixelSize: 12
            font.family: "monospace"
        }
        Label {
            objectName: "renameConversationError"
            Layout.fillWidth: true
            visible: text !== ""
            text: sheet.rename.errorText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.errorInk
            font.pixelSize: 12
        }
        Button {
            objectName: "renameConversationClearButton"
            Layout.topMargin: 16
            visible: sheet.rename.hasCurrentTitle
            enabled: !sheet.rename.isSaving
            palette.buttonText: Theme.errorInk
            //: Button that removes the custom conversation title
            //% "Clear title"
            text: qsTrId("conversation.rename.clear")
            onClicked: sheet.rename.clearTitle()
        }
    }
    Connections {
        function onSaved() {
            sheet.close();
        }

        target: sheet.rename
    }
}
