import QtQuick
import Qt.labs.qmlmodels
import Kestrio.Messages

// The row delegate of the message list, picked by each message's kind: a system event is a centred
// line, every other kind a bubble on its side. What the rows share comes from the list through here.
DelegateChooser {
    id: chooser

    property real rowWidth: 0
    //! The message drawn highlighted after a jump to it.
    property string highlightedMessageId: ""
    //! The message the keyboard stands on, drawn with a focus ring.
    property string keyboardMessageId: ""
    //! Whether something acts on `reportRequested`; the menus offer reporting only then.
    property bool canReport: false
    //! Whether something acts on `deleteRequested`; the menus offer deleting only then.
    property bool canDelete: false
    //! Whether something acts on `replyRequested`; the menus offer replying only then.
    property bool canReply: false
    //! Whether the reply being written is an internal note.
    property bool replyIsInternal: false
    //! Whether something acts on `flagToggleRequested` and `flagNoteEditRequested`.
    property bool canFlag: false
    property MessageDisplayContext displayContext: null

    signal reportRequested(string messageId, string reason)
    signal deleteRequested(string messageId)
    signal replyRequested(string messageId)
    signal flagToggleRequested(string messageId)
    signal flagNoteEditRequested(string messageId)

    role: "kind"

    // The delegates are components of their own; the linter of Qt 6.4 cannot see the chooser id there.
    // qmllint disable unqualified
    DelegateChoice {
        roleValue: MessageRowKind.SystemLine

        SystemEventRow {
            width: chooser.rowWidth
            keyboardFocused: message.id === chooser.keyboardMessageId
        }
    }
    DelegateChoice {
        MessageRow {
            width: chooser.rowWidth
            isHighlighted: message.id === chooser.highlightedMessageId
            keyboardFocused: message.id === chooser.keyboardMessageId
            canReport: chooser.canReport
            canDelete: chooser.canDelete
            onReport: reason => chooser.reportRequested(message.id, reason)
            canReply: chooser.canReply
            replyIsInternal: chooser.replyIsInternal
            canFlag: chooser.canFlag
            displayContext: chooser.displayContext
            onRequestDelete: chooser.deleteRequested(message.id)
            onReply: chooser.replyRequested(message.id)
            onToggleFlag: chooser.flagToggleRequested(message.id)
            onEditNote: chooser.flagNoteEditRequested(message.id)
            ListView.onPooled: leaveMessage()
            ListView.onReused: takeMessage()
        }
    }
}
