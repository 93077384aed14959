import QtQuick
import Kestrio.Controls

// What the detail column shows while no conversation is selected.
Rectangle {
    objectName: "splitPlaceholder"
    color: palette.base
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Column {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 14

        SymbolImage {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "bubble.left.and.bubble.right"
            size: 46 * TextScale.factor
            color: Theme.secondaryInk
            opacity: 0.6
        }
        Text {
            id: label

            width: parent.width
            //: Shown in the right column of the inbox when no conversation is selected
            //% "Select a conversation"
            text: qsTrId("inbox.split.placeholder")
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: palette.placeholderText
            font.pixelSize: 20 * TextScale.factor
            font.weight: Font.Medium
        }
    }
}
