import QtQuick
import QtQuick.Layouts
import Kestrio.Controls

// One AI reply while the server streams it, on the help desk's side of the list: the dots until
// the first words, then the text as it grows, with the AI's badge and "AI is typing…" under it
// until the reply ends. The text is the server's and shown as plain text. `badge` is the origin
// badge the list draws for an AI reply. It fades in when it comes and out while it is `leaving`.
Item {
    id: bubble

    required property string text
    required property bool streaming
    required property string accessibleName
    required property bool leaving
    //! The width of the list the bubble sits in.
    property real availableWidth: 400
    property Component badge: null

    objectName: "aiStreamingBubble"
    implicitWidth: availableWidth
    implicitHeight: column.implicitHeight
    opacity: 0
    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleName
    Accessible.ignored: leaving
    Component.onCompleted: opacity = Qt.binding(() => leaving ? 0 : 1)

    Behavior on opacity  {
        NumberAnimation {
            duration: 150
        }
    }

    ColumnLayout {
        id: column

        anchors.right: parent.right
        width: Math.min(implicitWidth, Math.max(0, bubble.availableWidth - 50))
        spacing: 4

        // No maximum width tied to the column's: the column's width follows this implicit width,
        // so such a bound would hold the bubble at the dots' width once the text came.
        Rectangle {
            objectName: "aiStreamingBubbleBody"
            Layout.alignment: Qt.AlignRight
            implicitWidth: (bubble.text === "" ? dots.implicitWidth : Math.min(naturalWidth.implicitWidth, bubble.availableWidth - 74)) + 24
            implicitHeight: (bubble.text === "" ? dots.implicitHeight + 8 : label.implicitHeight) + 16
            radius: 16
            color: Theme.primaryInk

            AIThinkingDots {
                id: dots

                anchors.centerIn: parent
                visible: bubble.text === ""
            }
            // The text's width unwrapped: a wrapped text's own implicit width follows the width it
            // was given, so the bubble would only ever narrow.
            Text {
                id: naturalWidth

                visible: false
                text: bubble.text
                textFormat: Text.PlainText
                font: label.font
            }
            Text {
                id: label

                x: 12
                y: 8
                width: parent.width - 24
                visible: bubble.text !== ""
                text: bubble.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.inkContrast
                Accessible.ignored: true
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.leftMargin: 4
            Layout.rightMargin: 4
            spacing: 6

            Loader {
                sourceComponent: bubble.badge
                Accessible.ignored: true
            }
            Text {
                visible: bubble.streaming
                //: Shown while the AI reply is streaming in
                //% "AI is typing…"
                text: qsTrId("message.ai.typing")
                font.pixelSize: 11
                color: palette.placeholderText
                Accessible.ignored: true
            }
        }
    }
}
