import QtQuick
import QtQuick.Controls

// The title of a primary button, which gives way to a spinner of the same place while a request
// runs, so the button keeps its size.
Item {
    id: busyLabel

    property string text
    property bool busy

    implicitWidth: title.implicitWidth
    implicitHeight: 50

    Label {
        id: title

        anchors.centerIn: parent
        text: busyLabel.text
        opacity: busyLabel.busy ? 0 : 1
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: busyLabel.palette.window
    }
    BusyIndicator {
        anchors.centerIn: parent
        height: 28
        width: 28
        running: busyLabel.busy
        opacity: busyLabel.busy ? 1 : 0
    }
}
