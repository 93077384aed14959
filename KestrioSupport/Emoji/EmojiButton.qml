import QtQuick
import Kestrio.Controls
import Kestrio.Emoji

// The composer's emoji button: opens the picker above it; a picked emoji is reported, and once the
// picker has gone after a pick, `finished` tells that the focus may go back to the text.
SymbolToolButton {
    id: button

    property bool didPick: false

    signal picked(string emoji)
    signal finished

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
        onAboutToShow: button.didPick = false
        onPicked: emoji => {
            button.didPick = true;
            button.picked(emoji);
        }
        // Only now: the closing popup hands the focus back to where it was before it opened.
        onClosed: {
            if (button.didPick)
                button.finished();
        }
    }
}
