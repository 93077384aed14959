import QtQuick
import QtQuick.Controls

// Stands in for an image, video or voice message whose address lies outside the workspace's
// storage: its name, that a click loads it, and the host it comes from. It fetches nothing itself;
// a click only says the agent agreed.
AbstractButton {
    id: card

    //! The symbol of the media it stands for.
    property string symbol: "🖼️"
    property string title
    property string detail
    property string source
    property color tint: palette.windowText
    property color secondary: palette.placeholderText

    signal load

    objectName: "externalAttachmentPlaceholder"
    implicitWidth: Math.min(230, contentItem.implicitWidth)
    implicitHeight: contentItem.implicitHeight + 8
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    onClicked: card.load()

    background: Rectangle {
        radius: 8
        color: "transparent"
        border.width: card.visualFocus ? 2 : 0
        border.color: card.palette.highlight
    }
    contentItem: Row {
        y: 4
        spacing: 10

        Text {
            width: 28
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            text: card.symbol
            textFormat: Text.PlainText
            font.pixelSize: 20
            color: card.tint
            Accessible.ignored: true
        }
        // Each line takes its own width up to the card's, so that no line is cut to fit another.
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3

            Text {
                objectName: "externalAttachmentTitle"
                width: Math.min(implicitWidth, 230 - 38)
                text: card.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 14
                font.weight: Font.Medium
                color: card.tint
                Accessible.ignored: true
            }
            Text {
                width: Math.min(implicitWidth, 230 - 38)
                text: card.detail
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 11
                color: card.secondary
                Accessible.ignored: true
            }
            Text {
                width: Math.min(implicitWidth, 230 - 38)
                text: card.source
                textFormat: Text.PlainText
                // A long host keeps its start and its end (the domain that matters).
                elide: Text.ElideMiddle
                font.pixelSize: 11
                color: card.secondary
                Accessible.ignored: true
            }
        }
    }
}
