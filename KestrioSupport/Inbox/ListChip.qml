import QtQuick
import Kestrio.Controls

// A small rounded label of the inbox rows. The text is shown exactly as given: origin chips carry
// what the visitor's device reported.
Rectangle {
    id: chip

    required property string text
    property color foreground: palette.placeholderText
    property color fill: Theme.chipFill
    // The chip is cut to this width, its text elided.
    property real maximumWidth: Infinity

    width: Math.min(implicitWidth, maximumWidth)
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 4
    color: fill

    Text {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, chip.width - 12)
        text: chip.text
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: chip.foreground
        font.pixelSize: 10 * TextScale.factor
        font.weight: Font.Medium
        maximumLineCount: 1
    }
}
