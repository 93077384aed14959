import QtQuick
import QtQuick.Controls
import Kestrio.AIInsight
import Kestrio.Controls
import Kestrio.MessageTranslation
import Kestrio.Messages

// The menu of a bubble: headed by the send time (and the read time), then copying for a message
// with text, replying with a quote of it, flagging it (and its flag's note), reporting a visitor's
// public message, and deleting. Replying, flagging, reporting and deleting show only where the
// screen acts on them, so no item does nothing.
SymbolMenu {
    id: menu

    required property messageRowContent message
    //! Whether the screen handles a report of the message.
    property bool canReport: false
    //! Whether the screen handles a request to delete the message.
    property bool canDelete: false
    //! Whether the screen takes `reply`.
    property bool canReply: false
    //! Whether the reply being written is an internal note, which alone may quote another note.
    property bool replyIsInternal: false
    //! Whether the screen takes `toggleFlag` and `editNote`.
    property bool canFlag: false
    property bool isFlagged: false
    property bool hasFlagNote: false
    // Save As of the message's files.
    //! The conversation's context; none outside a conversation, which offers no Save As.
    property MessageDisplayContext displayContext: null
    readonly property var savableFiles: displayContext ? displayContext.savableFiles(message) : []
    //! Opens an AI reply's trace; none outside a conversation.
    property AITraceHost traceAction: null
    //! Translates the message, hides or shows its translation; none outside a conversation.
    property MessageTranslationController translation: null
    readonly property var translationPiece: translation ? translation.pieceOf(message.id) : null

    signal report(string reason)

    signal requestDelete
    //! Quote this message in the reply being written.
    signal reply
    //! Flag the message for follow-up, or remove its flag.
    signal toggleFlag
    //! Open the editor of the flag's note.
    signal editNote

    // One file has an item of its own, several a submenu; none, nothing.
    function removeUnofferedSaveItems() {
        if (savableFiles.length !== 1)
            removeItem(saveItem);
        if (savableFiles.length < 2)
            removeMenu(saveMenu);
        if (savableFiles.length === 0)
            removeItem(saveSeparator);
    }

    function removeUnofferedReplyAndFlagItems() {
        if (!canReply || !message.canBeQuoted(replyIsInternal))
            removeItem(replyItem);
        if (!canFlag)
            removeItem(flagItem);
        if (!canFlag || !isFlagged)
            removeItem(noteItem);
        if (!traceAction || !message.hasAITrace)
            removeItem(traceItem);
    }

    objectName: "messageContextMenu"
    // Made afresh for each opening, so the items fit the message as it is now.
    Component.onCompleted: {
        removeUnofferedSaveItems();
        removeUnofferedReplyAndFlagItems();
        if (!message.hasText)
            removeItem(copyItem);
        if (!message.hasText || !translation)
            removeItem(translateItem);
        const reports = canReport && message.canReport;
        if (!reports)
            removeMenu(reportMenu);
        if (!canDelete)
            removeItem(deleteItem);
        if (!reports && !canDelete)
            removeItem(actionsSeparator);
    }

    PlainMenuItem {
        objectName: "messageMenuHeader"
        text: menu.message.menuHeader
        enabled: false
    }
    PlainMenuItem {
        id: copyItem

        objectName: "copyMessageMenuItem"
        symbol: "doc.on.doc"
        //: Context-menu item that copies a message's text
        //% "Copy message"
        text: qsTrId("Copy message")
        onTriggered: MessageText.copy(menu.message.text.text)
    }
    PlainMenuItem {
        id: translateItem

        objectName: menu.translationPiece && menu.translationPiece.menuName !== "" ? menu.translationPiece.menuName : "translationMenuItem"
        symbol: menu.translationPiece ? menu.translationPiece.menuSymbol : ""
        text: menu.translationPiece ? menu.translationPiece.menuText : ""
        enabled: menu.translationPiece?.menuEnabled ?? false
        onTriggered: menu.translation.chooseMenuItem(menu.message.id)
    }
    PlainMenuItem {
        id: saveItem

        objectName: "macSaveAttachmentItem"
        symbol: "square.and.arrow.down"
        //: Message context menu item: download the file attachment and save a copy where the agent chooses
        //% "Save As…"
        text: qsTrId("mac.attachment.saveAs")
        onTriggered: menu.displayContext.saveAs(menu.savableFiles[0].attachment)
    }
    SymbolMenu {
        id: saveMenu

        objectName: "macSaveAttachmentItem"
        symbol: "square.and.arrow.down"
        //: Message context menu item: download the file attachment and save a copy where the agent chooses
        //% "Save As…"
        title: qsTrId("mac.attachment.saveAs")

        Instantiator {
            model: menu.savableFiles.length > 1 ? menu.savableFiles : []
            onObjectAdded: (index, object) => {
                saveMenu.insertItem(index, object);
                object.chosen.connect(menu.displayContext.saveAs);
            }
            onObjectRemoved: (index, object) => saveMenu.removeItem(object)

            delegate: PlainMenuItem {
                required property var modelData

                signal chosen(var attachment)

                objectName: "saveAttachmentFileItem"
                text: modelData.title
                onTriggered: chosen(modelData.attachment)
            }
        }
    }
    MenuSeparator {
        id: saveSeparator
    }
    PlainMenuItem {
        id: replyItem

        objectName: "replyMessageMenuItem"
        symbol: "arrowshape.turn.up.left"
        //: Message context menu item: reply quoting this message
        //% "Reply"
        text: qsTrId("composer.reply.menuItem")
        onTriggered: menu.reply()
    }
    PlainMenuItem {
        id: flagItem

        objectName: menu.isFlagged ? "removeFlagMenuItem" : "flagMenuItem"
        symbol: menu.isFlagged ? "star.slash" : "star"
        text: menu.isFlagged ?
        //: Message context menu item that removes the message's follow-up flag
        //% "Remove flag"
        qsTrId("Remove flag") :
        //: Message context menu item that flags the message for follow-up
        //% "Flag for follow-up"
        qsTrId("Flag for follow-up")
        onTriggered: menu.toggleFlag()
    }
    PlainMenuItem {
        id: noteItem

        objectName: "editFlagNoteMenuItem"
        symbol: "square.and.pencil"
        text: menu.hasFlagNote ?
        //: Message context menu item that edits the note of the message's flag
        //% "Edit note"
        qsTrId("Edit note") :
        //: Message context menu item that adds a note to the message's flag
        //% "Add note"
        qsTrId("Add note")
        onTriggered: menu.editNote()
    }
    PlainMenuItem {
        id: traceItem

        objectName: "aiTraceMenuItem"
        symbol: "sparkle.magnifyingglass"
        //: Long-press menu item on an AI reply: shows how the reply was produced
        //% "View AI trace"
        text: qsTrId("aiTrace.menuItem")
        onTriggered: menu.traceAction.open(menu.message.aiTrace)
    }
    MenuSeparator {
        id: actionsSeparator
    }
    SymbolMenu {
        id: reportMenu

        objectName: "reportMessageMenu"
        symbol: "flag"
        //: Long-press menu on a visitor message: submenu to report it (reasons follow)
        //% "Report"
        title: qsTrId("moderation.report.menu")

        PlainMenuItem {
            objectName: "reportReason_harassment"
            text: MessageText.reportReasonLabel("harassment")
            onTriggered: menu.report("harassment")
        }
        PlainMenuItem {
            objectName: "reportReason_spam"
            text: MessageText.reportReasonLabel("spam")
            onTriggered: menu.report("spam")
        }
        PlainMenuItem {
            objectName: "reportReason_inappropriate"
            text: MessageText.reportReasonLabel("inappropriate")
            onTriggered: menu.report("inappropriate")
        }
        PlainMenuItem {
            objectName: "reportReason_other"
            text: MessageText.reportReasonLabel("other")
            onTriggered: menu.report("other")
        }
    }
    PlainMenuItem {
        id: deleteItem

        objectName: "deleteMessageMenuItem"
        symbol: "trash"
        destructive: true
        //: Context-menu item that deletes a message for everyone
        //% "Delete message"
        text: qsTrId("Delete message")
        onTriggered: menu.requestDelete()
    }
}
