import QtQuick
import Kestrio.Controls

// The unread count of a row on a capsule, never capped.
Rectangle {
    id: badge

    required property int count

    implicitWidth: Math.max(label.implicitWidth + 14, implicitHeight)
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: palette.text

    Text {
        id: label

        anchors.centerIn: parent
        text: badge.count.toString()
        color: palette.base
        font.pixelSize: 10 * TextScale.factor
        font.bold: true
    }
}
