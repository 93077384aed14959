import QtQuick
import Kestrio.Controls
import Kestrio.Emoji

// The composer's emoji button: opens the picker above it; a picked emoji is reported.
SymbolToolButton {
    id: button

    signal picked(string emoji)

    objectName: "emojiPickerButton"
    implicitWidth: 32
    implicitHeight: 32
    padding: 0
    symbol: "face.smiling"
    icon.color: Theme.secondaryInk
    icon.width: 20
    icon.height: 20
    //% "Insert emoji"
    text: qsTrId("Insert emoji")
    onClicked: picker.visible ? picker.close() : picker.open()

    EmojiPicker {
        id: picker

        x: button.mirrored ? button.width - width : 0
        y: -height - 6
        onPicked: emoji => button.picked(emoji)
    }
}
