import QtQuick
import Kestrio.Controls

// Three dots in the AI's bubble before the first words come, one lit at a time; the lit dot moves
// on every 0.4 s and jumps without animation.
Row {
    id: dots

    //! The lit dot: 0, 1 or 2.
    property int phase: 0

    spacing: 4

    Timer {
        interval: 400
        repeat: true
        running: dots.visible
        onTriggered: dots.phase = (dots.phase + 1) % 3
    }
    // The dots are a component of their own; the linter of Qt 6.4 cannot see the row's id there.
    // qmllint disable unqualified
    Repeater {
        model: 3

        Rectangle {
            required property int index

            width: 6
            height: 6
            radius: 3
            color: Theme.inkContrast
            opacity: index === dots.phase ? 1 : 0.35
            Accessible.ignored: true
        }
    }
    // qmllint enable unqualified
}
