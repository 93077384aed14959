import QtQuick
import QtQuick.Controls
import Kestrio.Controls

// An alert over the window: a title, the message and one button that dismisses it. A caller that
// asks for more buttons gives a footer of its own. The message and button name its own
// objectName with "Message" and "Button" added.
PresentedDialog {
    id: alert

    property string message
    property string buttonLabel

    signal dismissed

    anchors.centerIn: Overlay.overlay
    // A width of its own: one computed from the title, text and buttons loops in Qt Quick Controls.
    width: Math.min(420, Overlay.overlay ? Overlay.overlay.width - 48 : 420)
    modal: true
    onClosed: dismissed()

    footer: DialogButtonBox {
        Button {
            objectName: alert.objectName + "Button"
            text: alert.buttonLabel
            onClicked: alert.close()
        }
    }

    Label {
        objectName: alert.objectName + "Message"
        width: alert.availableWidth
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: alert.message
    }
}
