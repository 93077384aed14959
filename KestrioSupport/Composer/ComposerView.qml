import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Session
import Kestrio.Composer

// The reply composer at the foot of a conversation. It owns no reply data: the draft, the mode and
// the sending state come in, and the agent's edits and sends go out as signals.
Item {
    id: root

    required property string conversationId
    property string draft
    property bool isInternalNote
    property bool isSending
    // What the conversation screen measured for itself; 0 while unmeasured.
    property real availableHeight
    property real bottomInset
    // Whether the text input has the keyboard focus, for the list's scrolling rules.
    readonly property bool inputFocused: textField.activeFocus

    signal draftEdited(string text)
    signal internalNoteEdited(bool isInternalNote)
    signal sendRequested

    function insertNewline() {
        const start = textField.selectionStart;
        textField.remove(start, textField.selectionEnd);
        textField.insert(start, "\n");
        textField.cursorPosition = start + 1;
    }

    implicitHeight: box.implicitHeight + box.anchors.topMargin + box.anchors.bottomMargin
    implicitWidth: 480

    ComposerModel {
        id: composer

        session: AppSession
        conversationId: root.conversationId
        draft: root.draft
        isInternalNote: root.isInternalNote
        isSending: root.isSending
        availableHeight: root.availableHeight
        bottomInset: root.bottomInset
        onDraftEdited: text => root.draftEdited(text)
        onInternalNoteEdited: isInternalNote => root.internalNoteEdited(isInternalNote)
        onSendRequested: root.sendRequested()
        onFocusRequested: textField.forceActiveFocus()
    }

    FontMetrics {
        id: metrics

        font: textField.font
    }

    Rectangle {
        id: box

        objectName: "composerBox"
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: composer.isHeightTight ? 4 : 12
        anchors.bottomMargin: (composer.isHeightTight ? 6 : 10) - composer.bottomOverlap
        implicitHeight: grid.implicitHeight
        radius: 22
        color: palette.base
        border.width: root.isInternalNote ? 1.5 : 1
        border.color: root.isInternalNote ? Qt.rgba(1, 0.58, 0, 0.85) : palette.mid

        // Short of height everything shares one row: switch, text, send. Otherwise the text has the
        // first row to itself and the controls sit below it.
        GridLayout {
            id: grid

            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            anchors.bottomMargin: composer.isHeightTight ? 0 : 6
            columns: 4
            rowSpacing: 0
            columnSpacing: 2

            Switch {
                objectName: "internalNoteToggle"
                Layout.row: composer.isHeightTight ? 0 : 1
                Layout.column: 0
                checked: root.isInternalNote
                //: Composer chip that switches between a public reply and an internal note
                //% "Internal note"
                text: qsTrId("composer.internalNote.toggle")
                onToggled: composer.chooseInternalNote(checked)
            }

            ScrollView {
                Layout.row: 0
                Layout.column: composer.isHeightTight ? 1 : 0
                Layout.columnSpan: composer.isHeightTight ? 2 : 4
                Layout.fillWidth: true
                Layout.leftMargin: composer.isHeightTight ? 0 : -8
                Layout.rightMargin: composer.isHeightTight ? 0 : -8
                Layout.preferredHeight: Math.min(Math.max(textField.implicitHeight, composer.minimumLines * metrics.lineSpacing + textField.topPadding + textField.bottomPadding), composer.maximumLines * metrics.lineSpacing + textField.topPadding + textField.bottomPadding)

                TextArea {
                    id: textField

                    objectName: "replyTextField"
                    text: root.draft
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    leftPadding: composer.isHeightTight ? 4 : 14
                    rightPadding: leftPadding
                    topPadding: composer.isHeightTight ? 7 : 12
                    bottomPadding: composer.isHeightTight ? 7 : 2
                    placeholderText: root.isInternalNote ?
                    //: Composer placeholder in internal note mode
                    //% "Write an internal note…"
                    qsTrId("composer.placeholder.internalNote") :
                    //: Composer placeholder
                    //% "Write a reply…"
                    qsTrId("composer.placeholder.reply")
                    // The placeholder is not read out: the field says what it is for by name.
                    Accessible.name: placeholderText
                    background: null
                    onTextChanged: composer.editDraft(text)
                    // Return sends and Shift or Alt with it breaks the line; a composition in
                    // progress keeps its keys.
                    Keys.onPressed: event => {
                        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                            return;
                        if (textField.inputMethodComposing)
                            return;
                        event.accepted = true;
                        if (event.modifiers & (Qt.ShiftModifier | Qt.AltModifier))
                            root.insertNewline();
                        else
                            composer.handleReturn();
                    }
                }
            }

            Label {
                objectName: "internalNoteBadge"
                Layout.row: 1
                Layout.column: 1
                Layout.leftMargin: 4
                Layout.fillWidth: true
                visible: root.isInternalNote && !composer.isHeightTight
                //: Shown inside the composer while internal note mode is on
                //% "Internal note — the customer won’t see this"
                text: qsTrId("composer.internalNote.banner")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.weight: Font.Medium
                color: Qt.rgba(1, 0.58, 0, 1)
            }

            // The empty stretch of the row puts the cursor in the text, as the text's own padding does.
            Item {
                Layout.row: 1
                Layout.column: 2
                Layout.fillWidth: !root.isInternalNote
                implicitHeight: 32
                visible: !composer.isHeightTight
                Accessible.ignored: true

                TapHandler {
                    onTapped: textField.forceActiveFocus()
                }
            }

            RoundButton {
                objectName: "sendButton"
                Layout.row: composer.isHeightTight ? 0 : 1
                Layout.column: 3
                enabled: composer.canSend
                flat: true
                implicitWidth: 32
                implicitHeight: 32
                //: Spoken name of the composer's send button
                //% "Send"
                Accessible.name: qsTrId("composer.send")
                onClicked: {
                    textField.focus = false;
                    composer.sendTapped();
                }

                contentItem: Item {
                    BusyIndicator {
                        anchors.fill: parent
                        running: root.isSending
                        visible: running
                    }

                    Text {
                        anchors.centerIn: parent
                        visible: !root.isSending
                        text: "\u2191"
                        textFormat: Text.PlainText
                        font.pixelSize: 20
                        font.bold: true
                        color: composer.canSend ? palette.highlight : palette.placeholderText
                    }
                }
            }
        }
    }
}
