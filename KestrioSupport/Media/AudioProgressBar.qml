import QtQuick
import Kestrio.Media

// The position of the loaded voice message as a thin bar: a click seeks to where it lands (its hit
// area reaches 8 points around it), and the arrow keys or a screen reader's adjustment move five
// seconds either way.
Item {
    id: bar

    required property AudioPlaybackProgress progress
    property color tint: palette.windowText

    signal seekRequested(real fraction)
    signal skipRequested(real seconds)

    objectName: "audioProgressBar"
    implicitHeight: 4
    activeFocusOnTab: true
    Accessible.role: Accessible.Slider
    Accessible.name: bar.progress.positionText
    Keys.onLeftPressed: bar.skipRequested(-5)
    Keys.onRightPressed: bar.skipRequested(5)
    Accessible.onIncreaseAction: bar.skipRequested(5)
    Accessible.onDecreaseAction: bar.skipRequested(-5)

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(bar.tint.r, bar.tint.g, bar.tint.b, 0.2)
    }
    Rectangle {
        objectName: "audioProgressFill"
        width: Math.max(4, bar.width * bar.progress.fraction)
        height: parent.height
        radius: height / 2
        color: bar.tint
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: 4
        color: "transparent"
        visible: bar.activeFocus
        border.width: 2
        border.color: bar.palette.highlight
    }
    MouseArea {
        anchors.fill: parent
        anchors.margins: -8
        onClicked: mouse => {
            if (bar.width > 0)
                bar.seekRequested((mouse.x - 8) / bar.width);
        }
    }
}
