import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.Settings

// The Language page: the device's language or one of the app's twelve. A choice rebuilds every
// text at once, and Settings opens again at its top in the new language.
SettingsPage {
    id: page

    //% "Language"
    title: qsTrId("Language")
    objectName: "languageScreen"

    ColumnLayout {
        width: page.availableWidth - 32
        x: 16

        SettingsSection {
            Layout.topMargin: 18
            objectName: "languagePicker"
            //% "“System” uses your computer’s preferred language. Dates and times follow the language you choose."
            footer: qsTrId("“System” uses your computer’s preferred language. Dates and times follow the language you choose.")

            Repeater {
                model: AppLanguageModel.options

                RadioDelegate {
                    id: option

                    required property var modelData

                    Layout.fillWidth: true
                    objectName: "languageOption." + modelData.code
                    leftPadding: 16
                    rightPadding: 16
                    text: modelData.name
                    checked: AppLanguageModel.selection === modelData.code
                    Accessible.name: modelData.secondaryName !== "" ? modelData.name + ", " + modelData.secondaryName : modelData.name
                    onClicked: AppLanguageModel.select(modelData.code, true)

                    contentItem: ColumnLayout {
                        spacing: 2

                        Label {
                            Layout.fillWidth: true
                            text: option.modelData.name
                        }
                        Label {
                            Layout.fillWidth: true
                            visible: option.modelData.secondaryName !== ""
                            text: option.modelData.secondaryName
                            color: palette.placeholderText
                            font.pixelSize: 11 * TextScale.factor
                        }
                    }
                }
            }
        }
        Label {
            objectName: "languageSystemUINote"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: AppLanguageModel.languageCode !== AppLanguageModel.launchLanguageCode
            wrapMode: Text.Wrap
            color: palette.placeholderText
            font.pixelSize: 11 * TextScale.factor
            //: Language settings footer, shown only after switching away from the language the app was opened in. The app itself switches immediately; only a few parts drawn by the system wait for the next start.
            //% "A few parts shown by the system, such as file dialogs, switch to this language the next time you open Kestrio."
            text: qsTrId("language.systemUINote")
        }
    }
}
