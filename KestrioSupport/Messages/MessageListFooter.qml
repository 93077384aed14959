import QtQuick
import Kestrio.Messages

// The end of the message list: the typing indicator while the visitor types, then the bottom
// anchor, a line one point high whose being on screen tells that the agent is at the newest
// message. Its height follows its parts at once, so a scroll to the end right after a change counts
// all of it.
Item {
    id: footer

    property bool typing: false
    property real topPadding: 0
    property real bottomPadding: 0
    property real spacing: 0
    //! The top of the bottom anchor, in the footer's own coordinates.
    readonly property real anchorY: height - bottomPadding - 1

    height: topPadding + (typingIndicator.active ? typingIndicator.height + spacing : 0) + 1 + bottomPadding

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
}
