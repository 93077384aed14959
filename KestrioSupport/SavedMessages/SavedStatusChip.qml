import QtQuick
import QtQuick.Controls
import Kestrio.Controls

// The status of a flagged message as a small capsule in its colour: to do orange, done green, a
// status this app does not know in the secondary ink with the server's word.
Label {
    id: chip

    // "todo", "done" or "unknown".
    required property string kind
    readonly property color ink: kind === "todo" ? Theme.orangeAccent : kind === "done" ? Theme.greenAccent : Theme.secondaryInk

    leftPadding: 7
    rightPadding: 7
    topPadding: 3
    bottomPadding: 3
    color: ink
    textFormat: Text.PlainText
    font.pixelSize: 11 * TextScale.factor

    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(chip.ink.r, chip.ink.g, chip.ink.b, 0.15)
    }
}
