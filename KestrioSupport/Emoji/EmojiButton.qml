import QtQuick
import QtQuick.Controls
import Kestrio.Emoji

// The composer's emoji button: opens the picker above it; a picked emoji is reported.
ToolButton {
    id: button

    signal picked(string emoji)

    objectName: "emojiPickerButton"
    implicitWidth: 32
    implicitHeight: 32
    padding: 0
    text: "\u263A"
    font.pixelSize: 20
    //% "Insert emoji"
    Accessible.name: qsTrId("Insert emoji")
    onClicked: picker.visible ? picker.close() : picker.open()

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        font: button.font
        color: palette.placeholderText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    EmojiPicker {
        id: picker

        x: button.mirrored ? button.width - width : 0
        y: -height - 6
        onPicked: emoji => button.picked(emoji)
    }
}
