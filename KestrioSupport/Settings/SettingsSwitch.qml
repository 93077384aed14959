import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A settings row that turns one thing on or off.
SwitchDelegate {
    Layout.fillWidth: true
    leftPadding: 16
    rightPadding: 16
}
