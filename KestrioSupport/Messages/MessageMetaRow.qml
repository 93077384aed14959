import QtQuick
import Kestrio.Messages

// The line of small facts under a bubble, wrapping and hugging the bubble's side: why the AI left a
// visitor's message to a rule, who or what wrote it, its age with the sender's role (kept current by
// the shared minute tick while less than a week old), its flag, and its read mark. Pieces a message
// does not have are not made and take no room: an inactive Loader keeps the size of the piece it
// last held (that of another message, once the list hands the row on), so it is hidden.
MessageMetaFlowLayout {
    id: meta

    required property messageRowContent message
    required property bool isFlagged
    required property string flagNote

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
    // qmllint enable unqualified
    MessageReadReceiptMark {
        visible: meta.message.hasReceipt
        isRead: meta.message.isRead
        label: meta.message.receiptLabel
        accessibleValue: meta.message.receiptAccessibleValue
    }
}
