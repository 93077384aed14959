import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The visitor's comment under its label, selectable so the agent can copy it; "No comment left"
// in the secondary colour when there is none.
ColumnLayout {
    id: block

    required property var modelData

    spacing: 4

    Label {
        text: block.modelData.title
        textFormat: Text.PlainText
        color: block.palette.placeholderText
        font.pixelSize: 11
    }
    TextEdit {
        objectName: "ratingComment"
        Layout.fillWidth: true
        text: block.modelData.text
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: !block.modelData.isPlaceholder
        wrapMode: TextEdit.Wrap
        color: block.modelData.isPlaceholder ? block.palette.placeholderText : block.palette.text
        selectionColor: block.palette.highlight
        selectedTextColor: block.palette.highlightedText
    }
}
