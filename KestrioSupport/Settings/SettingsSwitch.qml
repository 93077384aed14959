import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A settings row that turns one thing on or off. Delegates take no keyboard focus of their own;
// a settings row must, so that Tab reaches it and Space toggles it.
SwitchDelegate {
    Layout.fillWidth: true
    leftPadding: 16
    rightPadding: 16
    focusPolicy: Qt.StrongFocus
}
