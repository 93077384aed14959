import QtQuick

// The ring around the message the keyboard stands on, just outside the item it is put in.
Rectangle {
    objectName: "messageFocusRing"
    anchors.fill: parent
    anchors.margins: -3
    radius: 12
    color: "transparent"
    border.width: 2
    border.color: palette.highlight
}
