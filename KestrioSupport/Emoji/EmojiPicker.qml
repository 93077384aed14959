import QtQuick
import QtQuick.Controls
import Kestrio.Emoji

// The emoji picker: a search field, a tab per category and a seven-column grid. A click on an emoji
// reports it and closes the picker; each showing starts on the first tab with an empty search.
Popup {
    id: picker

    signal picked(string emoji)

    objectName: "emojiPicker"
    width: 400
    height: 400
    padding: 0
    // Kept inside the window wherever the button sits.
    margins: 8

    background: Rectangle {
        color: palette.window
        radius: 10
        border.color: palette.mid
    }

    Loader {
        id: content

        anchors.fill: parent
        active: picker.visible
        focus: true

        sourceComponent: EmojiPickerContent {
            onPicked: emoji => {
                picker.picked(emoji);
                picker.close();
            }
        }
    }
}
