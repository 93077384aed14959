import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Settings

// The Appearance page: follow the desktop, or stay light or dark. A choice applies at once.
SettingsPage {
    id: page

    //% "Appearance"
    title: qsTrId("Appearance")
    objectName: "appearanceScreen"

    AppearanceSetting {
        id: appearance
    }
    ColumnLayout {
        width: page.availableWidth - 32
        x: 16

        SettingsSection {
            Layout.topMargin: 18
            objectName: "appearancePicker"
            //: Appearance settings footer. “System” is the option name (same word as appearance.system).
            //% "“System” follows your desktop’s light or dark appearance."
            footer: qsTrId("mac.appearance.systemFooter")

            // The options are components of their own; qmllint 6.4 cannot see this file's ids from them.
            // qmllint disable unqualified
            Repeater {
                model: appearance.labels

                RadioDelegate {
                    required property int index
                    required property string modelData

                    Layout.fillWidth: true
                    objectName: "appearanceOption." + index
                    leftPadding: 16
                    rightPadding: 16
                    text: modelData
                    checked: appearance.selected === index
                    onClicked: appearance.select(index)
                }
            }
        }
    }
}
