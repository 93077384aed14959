import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.AIConsent
import Kestrio.Attachments
import Kestrio.Composer
import Kestrio.Controls
import Kestrio.Dictation
import Kestrio.Emoji
import Kestrio.Paste
import Kestrio.QuickReplies

// The reply composer at the foot of a conversation, over the conversation's composer model, which
// holds the draft, the mode and the sending state; the text field writes its edits there. Above it
// stack the quoted message, the quick-reply suggestions, the attachments and the chips.
Item {
    id: root

    required property ComposerModel composer
    // Whether the text input has the keyboard focus, for the list's scrolling rules.
    readonly property bool inputFocused: textField.activeFocus
    // The attachment tray's paperclip, and its strip of chips shown above the box while it holds
    // any: given by the screen, which owns the tray.
    property Component attachButton
    property Component attachmentTray
    property bool showsAttachmentTray: false
    // Where images pasted into the text go.
    property AttachmentTray tray: null
    // Where dictation and translation ask for the agent's consent; the screen's.
    property AIConsentPrompt consentPrompt: null

    // While "/" suggestions show, the text field's Up, Down, Return and Escape go to them; true
    // when the key was theirs.
    function handleSuggestionKey(event: KeyEvent): bool {
        const list = suggestions.item as CannedSuggestionList;
        if (!list || event.modifiers & (Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier))
            return false;
        switch (event.key) {
        case Qt.Key_Escape:
            accessories.dismissSuggestions();
            return true;
        case Qt.Key_Up:
        case Qt.Key_Down:
            if (!list.hasRows)
                return false;
            list.moveChoice(event.key === Qt.Key_Up ? -1 : 1);
            return true;
        case Qt.Key_Return:
        case Qt.Key_Enter:
            if (!list.hasRows)
                return false;
            list.pickChoice();
            return true;
        }
        return false;
    }

    // A quick reply goes in at the end of the draft (in place of the shortcut): the agent writes
    // on after it, not at the start where the new text left the caret.
    function caretToEnd() {
        textField.cursorPosition = textField.length;
    }

    // The text field's menu, at this point of the field.
    function openFieldMenu(x: real, y: real) {
        const menu = fieldMenuComponent.createObject(root, {
                "field": textField,
                "hook": pasteHook
            }) as ComposerFieldMenu;
        menu.closed.connect(menu.destroy);
        menu.popup(textField, x, y);
    }

    // Puts the text at the caret, in place of any selection, and the caret after it.
    function insertAtCaret(text: string) {
        const start = textField.selectionStart;
        textField.remove(start, textField.selectionEnd);
        textField.insert(start, text);
        textField.cursorPosition = start + text.length;
    }

    implicitHeight: box.implicitHeight + box.anchors.topMargin + box.anchors.bottomMargin
    implicitWidth: 480

    Connections {
        function onFocusRequested() {
            textField.forceActiveFocus();
        }

        // Only the sent text leaves the field: setting the whole text would move the caret and
        // end a composition in progress.
        function onSentTextRemoved(length) {
            textField.remove(0, length);
        }

        // A transcript goes in where the caret stood, the rest of the text untouched.
        function onTextInserted(position, text) {
            textField.insert(position, text);
        }

        target: root.composer
    }

    FontMetrics {
        id: metrics

        font: textField.font
    }

    ComposerPasteHook {
        id: pasteHook

        field: textField
        tray: root.tray
    }

    // Made for each opening and destroyed when it closes, as the app's other menus are.
    Component {
        id: fieldMenuComponent

        ComposerFieldMenu {
        }
    }

    ComposerAccessories {
        id: accessories

        composer: root.composer
        consentPrompt: root.consentPrompt
    }

    // Goes with the composer: a recording of a conversation that is left is dropped.
    DictationController {
        id: dictation

        // The caret of the reply while it has the focus, which the microphone never takes.
        caret: textField.activeFocus ? textField.selectionStart : -1
        consentPrompt: root.consentPrompt
        Component.onCompleted: root.composer.attachDictation(dictation)
    }

    // Above the box, each row only while it has something to show: the quoted message, the quick
    // replies for the "/" shortcut being typed, the attachments and the chips.
    ColumnLayout {
        id: stack

        x: 12
        y: root.composer.isHeightTight ? 4 : 8
        width: root.width - 24
        spacing: 6

        Loader {
            id: replyBar

            Layout.fillWidth: true
            active: root.composer.replyTargetId !== ""
            visible: active

            // The bar is a component of its own; the linter of Qt 6.4 cannot see the root id there.
            // qmllint disable unqualified
            sourceComponent: ReplyPreviewBar {
                preview: root.composer.replyPreview
                onCancelRequested: root.composer.cancelReply()
            }
            // qmllint enable unqualified
        }

        Loader {
            id: suggestions

            Layout.fillWidth: true
            active: accessories.showsSuggestions
            visible: active

            // qmllint disable unqualified
            sourceComponent: CannedSuggestionList {
                results: accessories.suggestions
                onPicked: responseId => {
                    accessories.insertSuggestion(responseId);
                    root.caretToEnd();
                }
                onRetryRequested: {
                    // The Retry button goes while the list loads: the agent goes on typing.
                    textField.forceActiveFocus();
                    accessories.retryQuickReplies();
                }
            }
            // qmllint enable unqualified
        }

        Loader {
            id: trayView

            Layout.fillWidth: true
            active: root.showsAttachmentTray
            visible: active
            sourceComponent: root.attachmentTray
        }

        ComposerChipRow {
            Layout.fillWidth: true
            Layout.leftMargin: 4
            Layout.rightMargin: 4
            visible: accessories.showsChipRow(root.composer.isHeightTight, textField.activeFocus, root.composer.draft, accessories.translator.canUndo, accessories.translator.isTranslating, root.composer.isInternalNote)
            composer: root.composer
            translator: accessories.translator
            onQuickRepliesRequested: picker.open()
            onTranslateRequested: accessories.translateDraft()
            onLanguageChosen: (locale, translateNow) => accessories.chooseTranslationLanguage(locale, translateNow)
            onUndoRequested: accessories.undoTranslation()
        }
    }

    CannedResponsePicker {
        id: picker

        store: accessories.quickReplies
        onPicked: responseId => {
            accessories.insertPicked(responseId);
            root.caretToEnd();
            picker.close();
        }
    }

    Rectangle {
        id: box

        objectName: "composerBox"
        anchors.fill: parent
        // Below the rows above it while any shows.
        anchors.topMargin: stack.implicitHeight > 0 ? stack.y + stack.implicitHeight + 6 : (root.composer.isHeightTight ? 4 : 12)
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottomMargin: (root.composer.isHeightTight ? 6 : 10) - root.composer.bottomOverlap
        implicitHeight: grid.implicitHeight
        radius: 22
        color: palette.base
        border.width: root.composer.isInternalNote ? 1.5 : 1
        border.color: root.composer.isInternalNote ? Qt.rgba(Theme.orangeAccent.r, Theme.orangeAccent.g, Theme.orangeAccent.b, 0.85) : palette.mid

        // Short of height everything shares one row: switch, text, send. Otherwise the text has the
        // first row to itself and the controls sit below it.
        GridLayout {
            id: grid

            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            anchors.bottomMargin: root.composer.isHeightTight ? 0 : 6
            columns: 6
            rowSpacing: 0
            columnSpacing: 2

            Loader {
                Layout.row: root.composer.isHeightTight ? 0 : 1
                Layout.column: 0
                sourceComponent: root.attachButton
            }

            EmojiButton {
                Layout.row: root.composer.isHeightTight ? 0 : 1
                Layout.column: 1
                onPicked: emoji => root.insertAtCaret(emoji)
                // The agent goes on writing where the emoji went.
                onFinished: textField.forceActiveFocus()
            }

            ScrollView {
                Layout.row: 0
                Layout.column: root.composer.isHeightTight ? 2 : 0
                Layout.columnSpan: root.composer.isHeightTight ? 2 : 6
                Layout.fillWidth: true
                Layout.leftMargin: root.composer.isHeightTight ? 0 : -8
                Layout.rightMargin: root.composer.isHeightTight ? 0 : -8
                Layout.preferredHeight: Math.min(Math.max(textField.implicitHeight, root.composer.minimumLines * metrics.lineSpacing + textField.topPadding + textField.bottomPadding), root.composer.maximumLines * metrics.lineSpacing + textField.topPadding + textField.bottomPadding)

                TextArea {
                    id: textField

                    objectName: "replyTextField"
                    text: root.composer.draft
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    leftPadding: root.composer.isHeightTight ? 4 : 14
                    rightPadding: leftPadding
                    topPadding: root.composer.isHeightTight ? 7 : 12
                    bottomPadding: root.composer.isHeightTight ? 7 : 2
                    placeholderText: root.composer.isInternalNote ?
                    //: Composer placeholder in internal note mode
                    //% "Write an internal note…"
                    qsTrId("composer.placeholder.internalNote") :
                    //: Composer placeholder
                    //% "Write a reply…"
                    qsTrId("composer.placeholder.reply")
                    // The placeholder is not read out: the field says what it is for by name.
                    Accessible.name: placeholderText
                    background: null
                    onTextChanged: root.composer.draft = text
                    // Return sends and Shift or Alt with it breaks the line; a composition in
                    // progress keeps its keys. Tab moves on, as in any one-purpose text field.
                    Keys.onPressed: event => {
                        if (event.key === Qt.Key_Tab || event.key === Qt.Key_Backtab) {
                            event.accepted = true;
                            const forward = event.key === Qt.Key_Tab && !(event.modifiers & Qt.ShiftModifier);
                            textField.nextItemInFocusChain(forward).forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason);
                            return;
                        }
                        if (!textField.inputMethodComposing && root.handleSuggestionKey(event)) {
                            event.accepted = true;
                            return;
                        }
                        if (event.key === Qt.Key_Menu) {
                            event.accepted = true;
                            root.openFieldMenu(textField.cursorRectangle.x, textField.cursorRectangle.y + textField.cursorRectangle.height);
                            return;
                        }
                        if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                            return;
                        if (textField.inputMethodComposing)
                            return;
                        event.accepted = true;
                        if (event.modifiers & (Qt.ShiftModifier | Qt.AltModifier))
                            root.insertAtCaret("\n");
                        else
                            root.composer.handleReturn();
                    }

                    TapHandler {
                        id: rightClick

                        acceptedButtons: Qt.RightButton
                        onTapped: root.openFieldMenu(rightClick.point.position.x, rightClick.point.position.y)
                    }
                }
            }

            Label {
                objectName: "internalNoteBadge"
                Layout.row: 1
                Layout.column: 2
                Layout.leftMargin: 4
                Layout.fillWidth: true
                visible: root.composer.isInternalNote && !root.composer.isHeightTight
                //: Shown inside the composer while internal note mode is on
                //% "Internal note — the customer won’t see this"
                text: qsTrId("composer.internalNote.banner")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.weight: Font.Medium
                color: Theme.orangeAccent
            }

            // The empty stretch of the row puts the cursor in the text, as the text's own padding does.
            Item {
                Layout.row: 1
                Layout.column: 3
                Layout.fillWidth: !root.composer.isInternalNote
                implicitHeight: 32
                visible: !root.composer.isHeightTight
                Accessible.ignored: true

                TapHandler {
                    onTapped: textField.forceActiveFocus()
                }
            }

            // Only where the workspace is known to transcribe.
            Loader {
                Layout.row: root.composer.isHeightTight ? 0 : 1
                Layout.column: 4
                active: dictation.isAvailable
                visible: active

                // qmllint disable unqualified
                sourceComponent: DictationButton {
                    controller: dictation
                }
                // qmllint enable unqualified
            }

            // The arrow on a filled circle: the accent colour while there is something to send.
            RoundButton {
                id: sendButton

                objectName: "sendButton"
                Layout.row: root.composer.isHeightTight ? 0 : 1
                Layout.column: 5
                enabled: root.composer.canSend
                flat: true
                implicitWidth: 32
                implicitHeight: 32
                //: Spoken name of the composer's send button
                //% "Send"
                Accessible.name: qsTrId("composer.send")
                onClicked: {
                    textField.focus = false;
                    root.composer.sendTapped();
                }

                contentItem: Item {
                    BusyIndicator {
                        anchors.fill: parent
                        running: root.composer.isSending
                        visible: running
                    }

                    Rectangle {
                        anchors.centerIn: parent
                        width: 26
                        height: 26
                        radius: width / 2
                        visible: !root.composer.isSending
                        color: root.composer.canSend ? palette.highlight : Theme.secondaryInk
                        opacity: root.composer.canSend ? (sendButton.down ? 0.8 : 1) : 0.45

                        SymbolImage {
                            anchors.centerIn: parent
                            symbol: "arrow.up.circle.fill"
                            size: 16
                            color: Theme.onAccent
                        }
                    }
                }
            }
        }
    }
}
