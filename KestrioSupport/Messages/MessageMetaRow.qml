import QtQuick
import QtQuick.Controls
import Kestrio.AIInsight
import Kestrio.MessageTranslation
import Kestrio.Messages

// The line of small facts under a bubble, wrapping and hugging the bubble's side: why the AI left a
// visitor's message to a rule, who or what wrote it, its age with the sender's role (kept current by
// the shared minute tick while less than a week old), its flag, the link to an AI reply's trace, and
// its read mark. Pieces a message does not have are not made and take no room: an inactive Loader
// keeps the size of the piece it last held (that of another message, once the list hands the row
// on), so it is hidden.
MessageMetaFlowLayout {
    id: meta

    required property messageRowContent message
    required property bool isFlagged
    required property string flagNote
    //! Opens an AI reply's trace; none outside a conversation, where no link shows.
    property AITraceHost traceAction: null
    //! The message's translation; none outside a conversation, where no toggle shows.
    property MessageTranslationController translation: null
    property var translationPiece: null

    trailing: message.isOutgoing
    mirrored: LayoutMirroring.enabled
    spacing: 6
    lineSpacing: 3

    // The pieces are components of their own; the linter of Qt 6.4 cannot see the meta id there.
    // qmllint disable unqualified
    Loader {
        active: meta.message.hasAISkip
        visible: active
        sourceComponent: MessageAISkipTag {
            piece: meta.message.aiSkip
        }
    }
    Loader {
        active: meta.message.hasOriginBadge
        visible: active
        sourceComponent: MessageOriginBadge {
            piece: meta.message.originBadge
        }
    }
    // qmllint enable unqualified
    Text {
        objectName: "messageMetaTime"
        text: meta.message.metaTimeTicks ? meta.message.metaTimeTextAt(MessageMinuteTick.now) : meta.message.metaTimeText
        textFormat: Text.PlainText
        font.pixelSize: 11
        color: meta.palette.placeholderText
        Accessible.role: Accessible.StaticText
        Accessible.name: meta.message.metaTimeAccessibleText
    }
    // qmllint disable unqualified
    Loader {
        active: meta.isFlagged
        visible: active
        sourceComponent: MessageFlagFooter {
            note: meta.flagNote
        }
    }
    // The toggle of the message's translation, once it has one.
    Loader {
        active: meta.translationPiece?.hasToggle ?? false
        visible: active
        sourceComponent: MessageTranslationToggle {
            piece: meta.translationPiece
            onClicked: meta.translation.toggle(meta.message.id)
        }
    }
    // qmllint enable unqualified
    // The link to how an AI reply was produced.
    ToolButton {
        objectName: "messageTraceLink"
        visible: meta.traceAction !== null && meta.message.hasAITrace
        flat: true
        padding: 0
        font.pixelSize: 10
        //: Small link under an AI reply that opens how the AI produced it (same as the web inbox 'Trace')
        //% "Trace"
        text: qsTrId("message.meta.trace") + " ›"
        Accessible.name: qsTrId("aiTrace.menuItem")
        onClicked: meta.traceAction.open(meta.message.aiTrace)
    }
    MessageReadReceiptMark {
        visible: meta.message.hasReceipt
        isRead: meta.message.isRead
        label: meta.message.receiptLabel
        accessibleValue: meta.message.receiptAccessibleValue
    }
}
