import QtQuick
import QtQuick.Controls
import Kestrio.Controls

// A member without a picture: the first letter of the name on a faint circle.
Rectangle {
    required property string initials

    implicitWidth: 40
    implicitHeight: 40
    radius: width / 2
    color: Qt.rgba(Theme.primaryInk.r, Theme.primaryInk.g, Theme.primaryInk.b, 0.18)
    Accessible.ignored: true

    Label {
        anchors.centerIn: parent
        text: parent.initials
        textFormat: Text.PlainText
        color: Theme.primaryInk
        font.bold: true
    }
}
