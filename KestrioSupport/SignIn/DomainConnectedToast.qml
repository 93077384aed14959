import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// The notice at the top of the window after an add-server link's domain was connected: fades in,
// stays five seconds, and goes on a click. A new notice replaces the one shown at once.
Rectangle {
    id: toast

    property string message

    //! Shows the message, replacing any notice on display.
    function show(text) {
        fadeOut.stop();
        message = text;
        opacity = 0;
        visible = true;
        fadeIn.restart();
        timer.restart();
    }

    function hide() {
        timer.stop();
        if (visible)
            fadeOut.restart();
    }

    objectName: "domainConnectedToast"
    visible: false
    opacity: 0
    z: 1000
    anchors.top: parent ? parent.top : undefined
    anchors.topMargin: 8
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    width: Math.min(480, (parent ? parent.width : 480) - 32)
    implicitHeight: row.implicitHeight + 24
    radius: 14
    color: Qt.rgba(palette.window.r, palette.window.g, palette.window.b, 0.96)
    border.color: Qt.rgba(Theme.greyAccent.r, Theme.greyAccent.g, Theme.greyAccent.b, 0.3)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 10

        Label {
            text: "✓"
            color: "#2e7d32"
            font.bold: true
            Accessible.ignored: true
        }
        Label {
            Layout.fillWidth: true
            text: toast.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 14
        }
    }
    TapHandler {
        onTapped: toast.hide()
    }
    Timer {
        id: timer

        interval: 5000
        onTriggered: toast.hide()
    }
    NumberAnimation {
        id: fadeIn

        target: toast
        property: "opacity"
        to: 1
        duration: 250
    }
    SequentialAnimation {
        id: fadeOut

        NumberAnimation {
            target: toast
            property: "opacity"
            to: 0
            duration: 250
        }
        PropertyAction {
            target: toast
            property: "visible"
            value: false
        }
    }
}
