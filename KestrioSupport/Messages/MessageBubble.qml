import QtQuick
import Kestrio.Controls
import Kestrio.Messages

// The bubble of a message: its quote, text and attachments on the fill of its role (the ink of the
// help desk, the neutral fill of the visitor, orange for an internal note), with an amber border
// while it is the target of a jump. A right click asks for its menu.
Rectangle {
    id: bubble

    required property messageRowContent message
    property bool isHighlighted: false
    //! Whether the highlight fades in and out; off while the row changes to another message.
    property bool animatesHighlight: true
    property real maximumWidth: 560
    property MessageDisplayContext displayContext: null

    readonly property color orange: Theme.orangeAccent
    readonly property bool onInk: message.isOutgoing && !message.isInternal
    readonly property color primary: bubble.palette.windowText
    readonly property color textColor: onInk ? Theme.inkContrast : primary
    readonly property color linkColor: onInk ? Theme.inkContrast : Theme.link

    signal contextMenuRequested

    function clearSelection() {
        (textLoader.item as MessageTextView)?.deselect();
    }

    objectName: "messageBubble"
    implicitWidth: Math.max(content.implicitWidth, 0) + 24
    implicitHeight: content.implicitHeight + 16
    radius: 16
    color: message.isInternal ? Qt.rgba(orange.r, orange.g, orange.b, 0.14) : onInk ? Theme.primaryInk : Theme.neutralFill
    border.width: message.isInternal ? 1 : 0
    border.color: Qt.rgba(orange.r, orange.g, orange.b, 0.6)

    Column {
        id: content

        x: 12
        y: 8
        spacing: 4

        // Each piece is made only when the message has it. Its component is one of its own;
        // the linter of Qt 6.4 cannot see the bubble id from it.
        // qmllint disable unqualified
        Loader {
            active: bubble.message.hasQuote
            visible: active
            sourceComponent: QuotedMessageBlock {
                width: Math.min(implicitWidth, maximumWidth)
                maximumWidth: bubble.maximumWidth - 24
                quote: bubble.message.quote
                inkBackground: bubble.onInk
                internalNote: bubble.message.isInternal
            }
        }
        Loader {
            id: textLoader

            active: bubble.message.hasText
            visible: active
            sourceComponent: MessageTextView {
                messageText: bubble.message.text.text
                rightToLeft: bubble.message.text.isRightToLeft
                textColor: bubble.textColor
                linkColor: bubble.linkColor
                maximumWidth: bubble.maximumWidth - 24
            }
        }
        Repeater {
            model: bubble.message.attachments

            AttachmentView {
                required property messageAttachmentPiece modelData

                attachment: modelData
                // qmllint disable unqualified
                context: bubble.displayContext
                inkBackground: bubble.onInk
                maximumWidth: bubble.maximumWidth - 24
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: bubble.radius
        color: "transparent"
        border.color: Theme.amberAccent
        border.width: bubble.isHighlighted ? 2.5 : 0

        Behavior on border.width  {
            enabled: bubble.animatesHighlight

            NumberAnimation {
                duration: 250
                easing.type: Easing.OutQuad
            }
        }
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: bubble.contextMenuRequested()
    }
}
