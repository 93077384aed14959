import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// A button row of the deletion page: its title and, while its request runs, a spinner after it.
ItemDelegate {
    id: button

    property bool busy
    property color titleColor: Theme.primaryInk

    Layout.fillWidth: true
    // Tab reaches it, and Return presses it.
    focusPolicy: Qt.StrongFocus
    leftPadding: 16
    rightPadding: 16

    contentItem: RowLayout {
        Label {
            Layout.fillWidth: true
            text: button.text
            textFormat: Text.PlainText
            color: button.enabled ? button.titleColor : palette.placeholderText
            elide: Text.ElideRight
        }
        BusyIndicator {
            visible: button.busy
            running: visible
            implicitWidth: 20
            implicitHeight: 20
        }
    }

    DelegateFocusFrame {
        control: button
    }
}
