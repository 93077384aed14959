import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.AIConsent
import Kestrio.Controls
import Kestrio.Settings

// The AI Features page: the switch that gives or withdraws the consent to send content (dictation,
// translation) to the outside AI service, what each feature sends, and the privacy page. A change
// applies at once, everywhere, and sends nothing.
SettingsPage {
    id: page

    title: qsTrId("aiFeatures.settings.title")
    objectName: "aiFeaturesScreen"

    ColumnLayout {
        width: page.availableWidth - 32
        x: 16
        spacing: 18

        SettingsSection {
            Layout.topMargin: 18
            footer: AIConsentCenter.isGranted ?
            //: Settings › AI Features footer while consent is given
            //% "When you use Dictation or Translate, content is sent to OpenAI. Turn this off to withdraw your consent."
            qsTrId("aiFeatures.settings.footerOn") :
            //: Settings › AI Features footer while consent is not given
            //% "Nothing is sent to OpenAI. The next time you use Dictation or Translate, Kestrio will ask you first."
            qsTrId("aiFeatures.settings.footerOff")
            footerName: "aiFeaturesFooter"

            SettingsSwitch {
                objectName: "aiFeaturesToggle"
                //: Settings › AI Features: switch that gives or withdraws consent
                //% "Allow Dictation and Translate"
                text: qsTrId("aiFeatures.settings.toggle")
                checked: AIConsentCenter.isGranted
                onToggled: AIConsentCenter.setGranted(checked)
            }
        }
        SettingsSection {
            //: Settings › AI Features: section header above the dictation / translation explanations
            //% "What’s sent"
            header: qsTrId("aiFeatures.settings.whatIsSent")

            AIConsentExplanations {
                Layout.fillWidth: true
                Layout.margins: 12
                firstPurpose: "dictation"
                otherDomainRowName: "aiFeaturesOtherDomainRow"
            }
        }
        SettingsSection {
            Layout.bottomMargin: 18

            ItemDelegate {
                id: privacy

                objectName: "aiFeaturesPrivacyLink"
                Layout.fillWidth: true
                leftPadding: 16
                rightPadding: 16
                focusPolicy: Qt.StrongFocus
                text: qsTrId("aiConsent.privacyLink")
                onClicked: AIConsentCenter.openPrivacyDetails()

                contentItem: RowLayout {
                    spacing: 8

                    SymbolImage {
                        symbol: "hand.raised"
                        color: Theme.primaryInk
                    }
                    Label {
                        Layout.fillWidth: true
                        text: privacy.text
                        elide: Text.ElideRight
                    }
                    SymbolImage {
                        symbol: "arrow.up.right.square"
                        size: 12 * TextScale.factor
                        color: Theme.secondaryInk
                    }
                }

                DelegateFocusFrame {
                    control: privacy
                }
            }
        }
    }
}
