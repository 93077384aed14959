import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.SignIn
import Kestrio.Workspaces

// The signed-in workspaces, one row each: a click switches to it, "Sign Out" (swipe or right-click,
// with two or more signed in) asks first; then "Add Workspace". While a switch or a sign-out runs,
// its row shows a spinner and nothing can be clicked.
ColumnLayout {
    id: list

    required property WorkspaceListController controller

    Layout.fillWidth: true
    spacing: 0

    Repeater {
        model: list.controller.workspaces

        // The linter of Qt 6.4 cannot see the root id inside a delegate.
        // qmllint disable unqualified
        delegate: RowSwipeDelegate {
            id: row

            required property string accountId
            required property string name
            required property string badge
            required property string detail
            required property string identifier
            required property bool isCurrent
            required property bool isBusy

            // At the point pressed, or at the row's start when held.
            function openMenu(x: real, y: real) {
                if (list.controller.canSignOutOne)
                    menu.popup(row, x, y);
            }

            objectName: row.identifier
            Layout.fillWidth: true
            leftPadding: 16
            rightPadding: 16
            enabled: !list.controller.isBusy
            swipe.enabled: list.controller.canSignOutOne
            //: Screen-reader name of the check mark on the workspace in use
            //% "Current"
            Accessible.name: row.name + ", " + row.detail + (row.isCurrent ? ", " + qsTrId("auth.workspaces.currentBadge") : "")
            onActivated: list.controller.select(row.accountId)
            onContextMenuRequested: (x, y) => row.openMenu(x, y)
            onPressAndHold: row.openMenu(row.leftPadding, row.height / 2)

            contentItem: RowLayout {
                spacing: 12

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6

                        Label {
                            Layout.fillWidth: row.badge === ""
                            text: row.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                        }
                        ServerBadge {
                            visible: row.badge !== ""
                            name: row.badge
                        }
                        Item {
                            visible: row.badge !== ""
                            Layout.fillWidth: true
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.detail
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 12 * TextScale.factor
                        color: palette.placeholderText
                    }
                }
                BusyIndicator {
                    visible: row.isBusy
                    running: visible
                    implicitWidth: 20
                    implicitHeight: 20
                }
                SymbolImage {
                    visible: row.isCurrent && !row.isBusy
                    symbol: "checkmark"
                }
            }
            swipe.right: Button {
                objectName: row.identifier + "-signOut"
                anchors.right: parent.right
                height: parent.height
                //: Signs out of one workspace (asks first)
                //% "Sign Out"
                text: qsTrId("auth.workspaces.signOutOne.button")
                palette.button: Theme.errorInk
                palette.buttonText: Theme.onAccent
                onClicked: {
                    row.swipe.close();
                    list.controller.requestSignOut(row.accountId);
                }
            }

            Menu {
                id: menu

                MenuItem {
                    objectName: row.identifier + "-signOutMenuItem"
                    text: qsTrId("auth.workspaces.signOutOne.button")
                    onTriggered: list.controller.requestSignOut(row.accountId)
                }
            }
        }
    }
    ItemDelegate {
        id: addWorkspace

        objectName: "addWorkspaceButton"
        Layout.fillWidth: true
        focusPolicy: Qt.StrongFocus
        leftPadding: 16
        rightPadding: 16
        enabled: !list.controller.isBusy
        text: qsTrId("auth.workspaces.add")
        onClicked: list.controller.presentAddWorkspace()

        contentItem: RowLayout {
            spacing: 8

            SymbolImage {
                symbol: "plus.circle"
            }
            Label {
                Layout.fillWidth: true
                text: qsTrId("auth.workspaces.add")
                color: Theme.primaryInk
            }
        }

        DelegateFocusFrame {
            control: addWorkspace
        }
    }
}
