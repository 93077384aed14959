import QtQuick
import Kestrio.MessageTranslation
import Kestrio.Messages

// The row of a message in a bubble: the bubble on its side (the visitor's at the start of the
// reading direction, the help desk's at its end, never nearer than 50 points to the other edge nor
// wider than 560) with its meta line under it and its menu on a right click. Every size is taken
// from the message the row shows now: the list hands a row from message to message.
Item {
    id: row

    required property messageRowContent message
    required property bool isFlagged
    //! The flag's trimmed note; empty for none.
    required property string flagNote
    property bool isHighlighted: false
    //! Whether the keyboard stands on this message: it draws a focus ring.
    property bool keyboardFocused: false
    //! Whether the screen acts on `report`; the menu offers reporting only then.
    property bool canReport: false
    //! Whether the screen acts on `requestDelete`; the menu offers deleting only then.
    property bool canDelete: false
    //! Whether the screen acts on `reply`; the menu offers replying only then.
    property bool canReply: false
    //! Whether the reply being written is an internal note.
    property bool replyIsInternal: false
    //! Whether the screen acts on `toggleFlag` and `editNote`; the menu offers flagging only then.
    property bool canFlag: false
    property MessageDisplayContext displayContext: null
    // The message's translation: the toggle under the bubble, the box under the meta line; none
    // outside a conversation.
    readonly property MessageTranslationController translation: displayContext?.translation ?? null
    readonly property var translationPiece: translation && translation.revision >= 0 && translation.hasState(message.id) ? translation.pieceOf(message.id) : null

    // Set while the list keeps the row aside for another message: what changes as the next message
    // comes in is set, not animated from the last message's look.
    property bool pooled: false
    // The menu the row opened, while it is open.
    property MessageContextMenu shownMenu: null
    // The side the bubble hugs. The bubble and the meta line are placed by x, not by anchors that
    // switch sides with the message: on a row handed to a message of the other side both anchors
    // hold for a moment, which sets the width the last message's column had, and it stays.
    readonly property bool onRight: message.isOutgoing !== LayoutMirroring.enabled

    signal report(string reason)
    signal requestDelete
    signal reply
    signal toggleFlag
    signal editNote

    // At the pointer for a click; under the bubble for the keyboard. Returns the menu.
    function openMenu(fromKeyboard: bool): MessageContextMenu {
        const menu = menuComponent.createObject(row, {
                "message": row.message,
                "canReport": row.canReport,
                "canDelete": row.canDelete,
                "canReply": row.canReply,
                "replyIsInternal": row.replyIsInternal,
                "canFlag": row.canFlag,
                "isFlagged": row.isFlagged,
                "hasFlagNote": row.flagNote !== "",
                "displayContext": row.displayContext,
                "traceAction": row.displayContext?.aiTrace ?? null,
                "translation": row.translation
            }) as MessageContextMenu;
        menu.report.connect(row.report);
        menu.requestDelete.connect(row.requestDelete);
        menu.reply.connect(row.reply);
        menu.toggleFlag.connect(row.toggleFlag);
        menu.editNote.connect(row.editNote);
        menu.closed.connect(menu.destroy);
        row.shownMenu = menu;
        if (fromKeyboard)
            menu.popup(column, bubble.x, bubble.height);
        else
            menu.popup();
        return menu;
    }

    // The list keeps the row aside: a menu still open would act on whichever message the row
    // shows next, and a selection would stay on a text that may come back the same.
    function leaveMessage() {
        pooled = true;
        shownMenu?.close();
        bubble.clearSelection();
    }

    function takeMessage() {
        pooled = false;
    }

    objectName: "messageRow"
    implicitWidth: column.implicitWidth + 50
    implicitHeight: column.implicitHeight

    Column {
        id: column

        readonly property real maximumWidth: Math.min(560, row.width - 50)

        x: row.onRight ? row.width - width : 0
        width: Math.min(maximumWidth, Math.max(bubble.implicitWidth, meta.implicitWidth + 8, translationBox.implicitWidth))
        spacing: 4

        MessageBubble {
            id: bubble

            x: row.onRight ? column.width - width : 0
            width: Math.min(implicitWidth, column.maximumWidth)
            message: row.message
            isHighlighted: row.isHighlighted
            animatesHighlight: !row.pooled
            maximumWidth: column.maximumWidth
            displayContext: row.displayContext
            onContextMenuRequested: row.openMenu(false)

            MessageFocusRing {
                visible: row.keyboardFocused
            }
        }
        MessageMetaRow {
            id: meta

            x: row.onRight ? column.width - width - 4 : 4
            maximumWidth: column.maximumWidth - 8
            message: row.message
            isFlagged: row.isFlagged
            flagNote: row.flagNote
            traceAction: row.displayContext?.aiTrace ?? null
            translation: row.translation
            translationPiece: row.translationPiece
        }
        // The box is a component of its own; qmllint 6.4 cannot see the row's id from it.
        // qmllint disable unqualified
        Loader {
            id: translationBox

            x: row.onRight ? column.width - width : 0
            active: row.translationPiece?.hasPanel ?? false
            visible: active
            sourceComponent: TranslatedTextView {
                piece: row.translationPiece
                maximumWidth: column.maximumWidth
            }
        }
        // qmllint enable unqualified
    }
    Component {
        id: menuComponent

        MessageContextMenu {
        }
    }
}
