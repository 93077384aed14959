import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Session

// Shows the session's notice about workspaces once; dismissing it clears the notice.
PresentedDialog {
    id: alert

    objectName: "workspaceNoticeAlert"
    anchors.centerIn: Overlay.overlay
    modal: true
    //% "Workspaces"
    title: qsTrId("auth.workspaces.header")
    visible: AppSession.workspaceNotice !== ""
    standardButtons: Dialog.Ok
    onClosed: AppSession.workspaceNotice = ""

    Label {
        objectName: "workspaceNoticeMessage"
        width: Math.min(implicitWidth, 420)
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: AppSession.workspaceNotice
    }
}
