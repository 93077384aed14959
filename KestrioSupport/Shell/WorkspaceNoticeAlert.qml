import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Session

// Shows the session's notice about workspaces once; dismissing it clears the notice.
PresentedDialog {
    id: alert

    objectName: "workspaceNoticeAlert"
    anchors.centerIn: Overlay.overlay
    // A width of its own: one computed from the title, text and buttons loops in Qt Quick Controls.
    width: Math.min(460, Overlay.overlay ? Overlay.overlay.width - 48 : 460)
    modal: true
    //% "Workspaces"
    title: qsTrId("auth.workspaces.header")
    // An empty notice is a notice all the same.
    visible: AppSession.hasWorkspaceNotice
    onClosed: AppSession.workspaceNotice = ""

    // The app's own OK, as on every other alert, rather than Qt's standard button.
    footer: DialogButtonBox {
        Button {
            objectName: "workspaceNoticeOkButton"
            //% "OK"
            text: qsTrId("common.ok")
            onClicked: alert.close()
        }
    }

    Label {
        objectName: "workspaceNoticeMessage"
        width: alert.availableWidth
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: AppSession.workspaceNotice
    }
}
