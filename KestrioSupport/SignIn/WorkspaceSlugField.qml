import QtQuick
import QtQuick.Controls

// The workspace ID field the sign-in screen shows while the workflow asks for one.
TextField {
    objectName: "loginWorkspaceField"
    //: Placeholder of the workspace ID field on the sign-in screen
    //% "Workspace"
    placeholderText: qsTrId("auth.workspaceField.placeholder")
    Accessible.name: placeholderText
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    padding: 14
}
