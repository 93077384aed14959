import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.MessageTranslation
import Kestrio.Messages

// The box under a bubble with the message's translation, selectable and with its links, or with a
// note in its place (the message is already in the agent's language, or translating it failed).
Rectangle {
    id: box

    required property messageTranslationPiece piece
    property real maximumWidth: 560

    objectName: "messageTranslationPanel"
    implicitWidth: Math.min(maximumWidth, content.implicitWidth + 16)
    implicitHeight: content.implicitHeight + 12
    radius: 8
    color: Theme.tertiaryFill
    Accessible.role: Accessible.Grouping
    Accessible.name: heading.text

    Column {
        id: content

        x: 8
        y: 6
        spacing: 2

        Label {
            id: heading

            //: Small heading above the translated text shown under a message
            //% "Translation"
            text: qsTrId("message.translate.panelLabel")
            font.pixelSize: 11
            font.weight: Font.Medium
            color: Theme.secondaryInk
        }
        // The translation or the note; only one is made. qmllint 6.4 cannot see the box's id from
        // the components.
        // qmllint disable unqualified
        Loader {
            sourceComponent: box.piece.panelIsTranslation ? translation : note
        }
        // qmllint enable unqualified
    }
    // The components cannot see the box's id for qmllint 6.4.
    // qmllint disable unqualified
    Component {
        id: translation

        MessageTextView {
            objectName: "translatedText"
            messageText: box.piece.panelText
            rightToLeft: box.piece.panelIsRightToLeft
            textColor: box.palette.text
            linkColor: Theme.link
            maximumWidth: box.maximumWidth - 16
            font.pixelSize: 13
        }
    }
    Component {
        id: note

        Label {
            objectName: "translationNote"
            width: Math.min(implicitWidth, box.maximumWidth - 16)
            text: box.piece.panelText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Theme.secondaryInk
        }
    }
    // qmllint enable unqualified
}
