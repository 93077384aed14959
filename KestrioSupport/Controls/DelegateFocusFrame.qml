import QtQuick
import QtQuick.Templates as T

// The style draws no keyboard focus on a delegate: this frame, laid over one, shows that Tab reached
// it.
Rectangle {
    // The delegate it frames, usually its parent. It may go first when both are torn down.
    required property T.Control control

    anchors.fill: parent
    visible: control?.visualFocus ?? false
    color: "transparent"
    border.width: 2
    border.color: control?.palette.highlight ?? "transparent"
}
