import QtQuick
import QtQuick.Shapes
import Kestrio.Controls

// How much of an upload is done: a faint full circle and, over it, an arc from the top that grows
// clockwise; never empty, so that an upload that just started still shows.
Item {
    id: ring

    // From 0 to 1.
    property real fraction: 0
    // Animated: a readonly property could not carry the Behavior.
    property real shownFraction: Math.max(fraction, 0.02)

    implicitWidth: 28
    implicitHeight: 28

    Behavior on shownFraction  {
        NumberAnimation {
            duration: 200
            easing.type: Easing.InOutQuad
        }
    }

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: Qt.rgba(Theme.onAccent.r, Theme.onAccent.g, Theme.onAccent.b, 0.3)
            strokeWidth: 3
            fillColor: "transparent"

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.width / 2 - 1.5
                radiusY: ring.height / 2 - 1.5
                startAngle: 0
                sweepAngle: 360
            }
        }

        ShapePath {
            strokeColor: Theme.onAccent
            strokeWidth: 3
            capStyle: ShapePath.RoundCap
            fillColor: "transparent"

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.width / 2 - 1.5
                radiusY: ring.height / 2 - 1.5
                startAngle: -90
                sweepAngle: 360 * ring.shownFraction
            }
        }
    }
}
