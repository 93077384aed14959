import QtQuick
import Kestrio.Controls

// What an image attachment shows while it is not drawn: a symbol over one line of text, in a
// fixed box.
Rectangle {
    id: placeholder

    property string symbol
    property string text

    implicitWidth: 160
    implicitHeight: 120
    radius: 10
    color: Theme.tertiaryFill

    Column {
        anchors.centerIn: parent
        width: parent.width - 16
        spacing: 6

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: placeholder.symbol
            textFormat: Text.PlainText
            font.pixelSize: 22
            color: placeholder.palette.placeholderText
            Accessible.ignored: true
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: placeholder.text
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            maximumLineCount: 1
            font.pixelSize: 11
            color: placeholder.palette.placeholderText
            Accessible.ignored: true
        }
    }
}
