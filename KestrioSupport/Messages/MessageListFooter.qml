import QtQuick
import Kestrio.AIInsight
import Kestrio.Messages

// The end of the message list: the typing indicator while the visitor types, the AI replies still
// being streamed (each until its message is in the list), then the bottom anchor, a line one point
// high whose being on screen tells that the agent is at the newest message. Its height follows its
// parts at once, so a scroll to the end right after a change counts all of it.
Item {
    id: footer

    property bool typing: false
    //! Gives the AI replies being streamed into the conversation; none outside one.
    property MessageDisplayContext displayContext: null
    //! The list's messages, and their count, which changes whenever they do.
    property var messages: null
    property int messageCount: 0
    property real topPadding: 0
    property real bottomPadding: 0
    property real spacing: 0
    //! The top of the bottom anchor, in the footer's own coordinates.
    readonly property real anchorY: height - bottomPadding - 1

    //! A streamed reply appeared or its text grew.
    signal grew

    height: topPadding + (typingIndicator.active ? typingIndicator.height + spacing : 0) + (bubbles.height > 0 ? bubbles.height + spacing : 0) + 1 + bottomPadding

    Loader {
        id: typingIndicator

        // On the visitor's side, which a right-to-left language mirrors.
        anchors.left: parent.left
        y: footer.topPadding
        active: footer.typing
        visible: active
        sourceComponent: TypingIndicator {
            opacity: 0
            Component.onCompleted: opacity = 1

            Behavior on opacity  {
                NumberAnimation {
                    duration: 150
                }
            }
        }
    }
    // The bubbles and the badge are components of their own; the linter of Qt 6.4 cannot see the
    // footer's id there.
    // qmllint disable unqualified
    Column {
        id: bubbles

        y: footer.topPadding + (typingIndicator.active ? typingIndicator.height + footer.spacing : 0)
        width: footer.width
        spacing: footer.spacing

        Repeater {
            model: footer.displayContext?.aiStreaming ?? null

            AIStreamingBubble {
                required property string messageId

                availableWidth: footer.width
                visible: footer.messageCount >= 0 && !(footer.messages?.containsMessage(messageId) ?? false)
                badge: badgeComponent
                onTextChanged: footer.grew()
                Component.onCompleted: footer.grew()
            }
        }
    }
    Component {
        id: badgeComponent

        MessageOriginBadge {
            piece: footer.displayContext.aiReplyBadge
        }
    }
    // qmllint enable unqualified
}
