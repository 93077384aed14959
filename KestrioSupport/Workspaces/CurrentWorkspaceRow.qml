import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.SignIn
import Kestrio.Workspaces

// The workspace the agent works in now: its name, then its domain and its slug when they add
// something to the name.
Control {
    id: row

    required property WorkspaceListController controller
    //% "Current workspace"
    readonly property string title: qsTrId("auth.currentWorkspace.label")

    objectName: "currentWorkspaceRow"
    Layout.fillWidth: true
    leftPadding: 16
    rightPadding: 16
    topPadding: 10
    bottomPadding: 10
    Accessible.role: Accessible.StaticText
    Accessible.name: row.title + ", " + row.controller.currentName

    contentItem: RowLayout {
        spacing: 12

        Label {
            text: row.title
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignRight
                text: row.controller.currentName
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                visible: row.controller.currentBadge !== "" || row.controller.currentSlugLine !== ""
                spacing: 6

                ServerBadge {
                    visible: row.controller.currentBadge !== ""
                    name: row.controller.currentBadge
                }
                Label {
                    visible: row.controller.currentSlugLine !== ""
                    text: row.controller.currentSlugLine
                    textFormat: Text.PlainText
                    font.pixelSize: 12 * TextScale.factor
                    color: palette.placeholderText
                }
            }
        }
    }
}
