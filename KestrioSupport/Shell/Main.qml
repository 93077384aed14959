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
    // A right-to-left app language (Qt.uiLanguage is the language in force) mirrors the whole window.
    LayoutMirroring.enabled: Qt.locale(Qt.uiLanguage).textDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    // Stands in for the root view until the session can restore accounts.
    BusyIndicator {
        objectName: "rootProgress"
        anchors.centerIn: parent
        running: true
    }
}
