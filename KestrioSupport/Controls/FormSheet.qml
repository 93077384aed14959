import QtQuick
import QtQuick.Controls

// A sheet at the form size, centred over the window and never larger than it.
PresentedDialog {
    id: sheet

    readonly property int formWidth: 580
    readonly property int formHeight: 640

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(formWidth, parent ? parent.width - 48 : formWidth)
    height: Math.min(formHeight, parent ? parent.height - 48 : formHeight)
    modal: true
}
