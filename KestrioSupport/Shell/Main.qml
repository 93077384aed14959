import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: window

    width: 1200
    height: 800
    minimumWidth: 900
    minimumHeight: 600
    visible: true
    title: "Kestrio"

    // Stands in for the root view until the session can restore accounts.
    BusyIndicator {
        objectName: "rootProgress"
        anchors.centerIn: parent
        running: true
    }
}
