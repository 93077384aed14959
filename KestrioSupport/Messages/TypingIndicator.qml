import QtQuick
import Kestrio.Messages

// Three dots in a capsule that light up one after another while the visitor types. It knows
// nothing of typing: the list shows it and takes it away, and each showing starts at the first dot.
Rectangle {
    id: indicator

    //! The dot at full strength: 0, 1 or 2.
    property int phase: 0

    function dotOpacity(dot) {
        return dot === phase ? 1 : 0.3;
    }

    objectName: "typing-indicator"
    implicitWidth: dots.implicitWidth + 24
    implicitHeight: dots.implicitHeight + 16
    radius: height / 2
    color: palette.alternateBase
    Accessible.role: Accessible.StaticText
    //: What a screen reader says for the dots shown while the visitor types
    //% "Visitor is typing"
    Accessible.name: qsTrId("conversation.typingIndicator")

    ViewTimer {
        interval: 400
        repeat: true
        running: indicator.visible
        onTriggered: indicator.phase = (indicator.phase + 1) % 3
    }

    Row {
        id: dots

        anchors.centerIn: parent
        spacing: 4

        Repeater {
            model: [indicator.dotOpacity(0), indicator.dotOpacity(1), indicator.dotOpacity(2)]

            Rectangle {
                required property real modelData

                width: 6
                height: 6
                radius: 3
                color: palette.placeholderText
                opacity: modelData
                Accessible.ignored: true
            }
        }
    }
}
