import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Composer

// The bar above the composer while a message is quoted: "Replying to …" and one line of the quoted
// text beside an accent bar (orange for an internal note), and a button that drops the quote.
Rectangle {
    id: bar

    required property replyPreview preview

    signal cancelRequested

    objectName: "replyPreviewBar"
    implicitWidth: 480
    implicitHeight: Math.max(quote.implicitHeight, cancel.implicitHeight) + 16
    radius: 14
    color: Theme.neutralFill

    Rectangle {
        x: 10
        y: 8
        width: 3
        height: quote.height
        radius: 1.5
        color: bar.preview.quotesInternalNote ? Theme.orangeAccent : Theme.primaryInk
    }
    Column {
        id: quote

        x: 21
        y: 8
        width: cancel.x - x - 4
        spacing: 2

        Text {
            objectName: "replyPreviewHeader"
            width: parent.width
            text: "↩ " + bar.preview.header
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: bar.palette.windowText
        }
        Text {
            objectName: "replyPreviewText"
            width: parent.width
            text: bar.preview.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 12
            color: bar.palette.placeholderText
        }
    }
    AbstractButton {
        id: cancel

        objectName: "cancelReplyButton"
        anchors.right: parent.right
        anchors.rightMargin: 10
        y: 8
        implicitWidth: 22
        implicitHeight: 22
        //: Button that removes the quoted message from the composer
        //% "Cancel reply"
        Accessible.name: qsTrId("composer.reply.cancel")
        onClicked: bar.cancelRequested()

        contentItem: SymbolImage {
            symbol: "xmark.circle.fill"
            size: 18
            color: cancel.hovered ? Theme.primaryInk : Theme.secondaryInk
            fillMode: Image.Pad
        }
    }
}
