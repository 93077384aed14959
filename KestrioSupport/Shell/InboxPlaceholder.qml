import QtQuick
import QtQuick.Controls
import Kestrio.Session

// Stands in for the inbox of the active account until the inbox screen exists.
Item {
    objectName: "inboxRoot"

    Label {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        text: AppSession.activeWorkspaceName
    }
    WorkspaceNoticeAlert {
    }
}
