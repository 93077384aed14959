import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.Workspaces

// The connected domains, one row each: a click renames it; "Rename" and "Remove" are also on a
// swipe and on the right-click menu.
ColumnLayout {
    id: list

    required property WorkspaceListController controller

    Layout.fillWidth: true
    spacing: 0

    Repeater {
        model: list.controller.domains

        // The linter of Qt 6.4 cannot see the root id inside a delegate.
        // qmllint disable unqualified
        delegate: RowSwipeDelegate {
            id: row

            required property string serverId
            required property string name
            required property string hostLabel

            objectName: "domainRow-" + row.hostLabel
            Layout.fillWidth: true
            leftPadding: 16
            rightPadding: 16
            Accessible.name: row.name + ", " + row.hostLabel
            onActivated: list.controller.beginRename(row.serverId)
            // The menu opens where the row was clicked.
            onContextMenuRequested: (x, y) => menu.popup(row, x, y)
            onPressAndHold: menu.popup(row, row.leftPadding, row.height / 2)

            contentItem: RowLayout {
                spacing: 12

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2

                    Label {
                        Layout.fillWidth: true
                        text: row.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        text: row.hostLabel
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 12 * TextScale.factor
                        color: palette.placeholderText
                    }
                }
                SymbolImage {
                    symbol: "pencil"
                    size: 13 * TextScale.factor
                    color: Theme.secondaryInk
                }
            }
            swipe.right: Row {
                anchors.right: parent.right
                height: parent.height

                Button {
                    height: parent.height
                    //: Removes a connected domain (asks first)
                    //% "Remove"
                    text: qsTrId("auth.server.remove")
                    palette.button: Theme.errorInk
                    palette.buttonText: Theme.onAccent
                    onClicked: {
                        row.swipe.close();
                        list.controller.requestRemove(row.serverId);
                    }
                }
                Button {
                    height: parent.height
                    //: Renames a connected domain
                    //% "Rename"
                    text: qsTrId("auth.server.rename")
                    onClicked: {
                        row.swipe.close();
                        list.controller.beginRename(row.serverId);
                    }
                }
            }

            Menu {
                id: menu

                PlainMenuItem {
                    objectName: "domainRenameMenuItem"
                    symbol: "pencil"
                    text: qsTrId("auth.server.rename")
                    onTriggered: list.controller.beginRename(row.serverId)
                }
                PlainMenuItem {
                    objectName: "domainRemoveMenuItem"
                    symbol: "trash"
                    text: qsTrId("auth.server.remove")
                    onTriggered: list.controller.requestRemove(row.serverId)
                }
            }
        }
    }
}
