import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.SignIn
import Kestrio.Workspaces

// The add-workspace sheet and the one alert of the workspace and domain lists: each exists only
// while it is shown, and a new dialog is a new alert, so that a late close of an old one never
// clears a newer one.
Item {
    id: presentations

    required property WorkspaceListController controller

    Loader {
        active: presentations.controller.isAddingWorkspace
        sourceComponent: addWorkspace
        // Once the sheet has taken its address and domain, so that it knows where the cursor goes.
        onLoaded: (item as AddWorkspaceView).open()
    }
    Loader {
        id: alertLoader

        active: false
        sourceComponent: alert
    }
    Connections {
        function onDialogChanged() {
            alertLoader.active = false;
            alertLoader.active = presentations.controller.dialog !== WorkspaceListController.None;
        }

        target: presentations.controller
    }
    // The sheets are components of their own; qmllint 6.4 cannot see this file's ids from them.
    // qmllint disable unqualified
    Component {
        id: addWorkspace

        AddWorkspaceView {
            initialEmail: presentations.controller.addPrefillEmail
            initialServer: presentations.controller.addServer
            onAdded: presentations.controller.workspaceAdded()
            onClosed: presentations.controller.isAddingWorkspace = false
        }
    }
    Component {
        id: alert

        PresentedDialog {
            id: dialog

            property int serial: -1
            readonly property int kind: presentations.controller.dialog
            readonly property bool asks: kind !== WorkspaceListController.DomainInUse && kind !== WorkspaceListController.Failed && kind !== WorkspaceListController.SignOutFailed

            objectName: "workspaceListAlert"
            // Made by a loader: centred in the window, not in the loader.
            parent: Overlay.overlay
            anchors.centerIn: Overlay.overlay
            // A width of its own: one computed from the title, text and buttons loops in Qt Quick Controls.
            width: Math.min(420, Overlay.overlay ? Overlay.overlay.width - 48 : 420)
            modal: true
            visible: true
            // A newer dialog replaces this one; its close must not clear that one.
            Component.onCompleted: serial = presentations.controller.dialogSerial
            onClosed: presentations.controller.dismissDialog(dialog.serial)
            onOpened: {
                if (renameField.visible)
                    renameField.forceActiveFocus();
            }

            // Titles name workspaces and domains, which are data: plain text.
            header: Label {
                objectName: "workspaceListAlertTitle"
                padding: 16
                bottomPadding: 4
                text: presentations.controller.dialogTitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.bold: true
            }
            footer: DialogButtonBox {
                Button {
                    objectName: "workspaceListAlertCancel"
                    visible: dialog.asks
                    //: Generic cancel button
                    //% "Cancel"
                    text: qsTrId("common.cancel")
                    onClicked: dialog.close()
                }
                Button {
                    objectName: "workspaceListAlertConfirm"
                    //% "Sign In Again"
                    readonly property string signInAgainText: qsTrId("auth.workspaces.signInAgain")
                    //: Saves the new name of a connected domain
                    //% "Save"
                    readonly property string saveText: qsTrId("auth.server.rename.save")

                    text: {
                        switch (dialog.kind) {
                        case WorkspaceListController.ConfirmSignOut:
                            return qsTrId("auth.workspaces.signOutOne.button");
                        case WorkspaceListController.Expired:
                            return signInAgainText;
                        case WorkspaceListController.RenameDomain:
                            return saveText;
                        case WorkspaceListController.ConfirmRemoveDomain:
                            return qsTrId("auth.server.remove");
                        default:
                            //% "OK"
                            return qsTrId("common.ok");
                        }
                    }
                    onClicked: {
                        switch (dialog.kind) {
                        case WorkspaceListController.ConfirmSignOut:
                            presentations.controller.signOut();
                            break;
                        case WorkspaceListController.Expired:
                            presentations.controller.signInAgain();
                            break;
                        case WorkspaceListController.RenameDomain:
                            presentations.controller.saveRename();
                            break;
                        case WorkspaceListController.ConfirmRemoveDomain:
                            presentations.controller.confirmRemove();
                            break;
                        default:
                            dialog.close();
                        }
                    }
                }
            }

            ColumnLayout {
                width: dialog.availableWidth
                spacing: 12

                Label {
                    objectName: "workspaceListAlertMessage"
                    Layout.fillWidth: true
                    visible: text !== ""
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: presentations.controller.dialogMessage
                }
                TextField {
                    id: renameField

                    objectName: "renameDomainField"
                    Layout.fillWidth: true
                    visible: dialog.kind === WorkspaceListController.RenameDomain
                    text: presentations.controller.renameText
                    placeholderText: qsTrId("auth.server.connect.nameLabel")
                    Accessible.name: placeholderText
                    onTextEdited: presentations.controller.renameText = text
                }
            }
        }
    }
    // qmllint enable unqualified
}
