import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.Session
import Kestrio.Settings

// Settings as a sheet over the window, its pages stacked inside it with a way back. Each showing
// starts at the top with fresh pages.
FormSheet {
    id: sheet

    property AppSession session
    readonly property StackView stack: pages.item as StackView
    readonly property SettingsPage page: stack ? stack.currentItem as SettingsPage : null

    function present(session: AppSession) {
        sheet.session = session;
        open();
    }

    objectName: "settingsScreen"
    padding: 0

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8

            ToolButton {
                objectName: "settingsBackButton"
                visible: sheet.stack !== null && sheet.stack.depth > 1
                text: mirrored ? "›" : "‹"
                //% "Back"
                Accessible.name: qsTrId("Back")
                onClicked: sheet.stack.pop()
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: sheet.page ? sheet.page.title : ""
                font.bold: true
                elide: Text.ElideRight
            }
            BusyIndicator {
                implicitWidth: 20
                implicitHeight: 20
                visible: sheet.page !== null && sheet.page.busy
                running: visible
            }
            Button {
                objectName: "settingsDoneButton"
                flat: true
                //% "Done"
                text: qsTrId("Done")
                onClicked: sheet.close()
            }
        }
    }

    Loader {
        id: pages

        anchors.fill: parent
        active: sheet.visible && sheet.session !== null

        // The stack is a component of its own; qmllint 6.4 cannot see this file's ids from it.
        // qmllint disable unqualified
        sourceComponent: StackView {
            id: stack

            initialItem: SettingsView {
                session: sheet.session
                onPageRequested: page => stack.push(page)
                onCloseRequested: sheet.close()
            }
        }
    }
}
