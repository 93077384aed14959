import QtQuick
import QtQuick.Controls
import Kestrio.Controls

// The conversation's alert: a title, the message and one button that dismisses it.
PresentedDialog {
    id: alert

    property string message
    property string buttonLabel

    signal dismissed

    objectName: "conversationAlert"
    anchors.centerIn: Overlay.overlay
    // A width of its own: one computed from the title, text and buttons loops in Qt Quick Controls.
    width: Math.min(420, Overlay.overlay ? Overlay.overlay.width - 48 : 420)
    modal: true
    onClosed: dismissed()

    footer: DialogButtonBox {
        Button {
            objectName: "conversationAlertButton"
            text: alert.buttonLabel
            onClicked: alert.close()
        }
    }

    Label {
        objectName: "conversationAlertMessage"
        width: alert.availableWidth
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: alert.message
    }
}
