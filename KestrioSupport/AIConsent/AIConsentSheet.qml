import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.AIConsent
import Kestrio.Controls

// The one-time notice before content first goes to the outside AI service: what dictation and
// translation send, to whom and for how long, with "Agree and Continue" and "Not Now". It is shown
// while its prompt asks; closing it any other way (Escape, a click outside) answers no.
FormSheet {
    id: sheet

    required property AIConsentPrompt prompt

    objectName: "aiConsentSheetDialog"
    padding: 0
    onOpened: declineButton.forceActiveFocus()
    onClosed: sheet.prompt.resolve(false)
    Component.onCompleted: {
        if (prompt.isAsking)
            open();
    }

    Connections {
        function onRequestChanged() {
            if (sheet.prompt.isAsking)
                sheet.open();
            else
                sheet.close();
        }

        target: sheet.prompt
    }
    ScrollView {
        id: scroll

        objectName: "aiConsentSheet"
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AlwaysOn

        ColumnLayout {
            width: Math.min(scroll.availableWidth, 560) - 48
            x: (scroll.availableWidth - width) / 2
            spacing: 20

            ColumnLayout {
                Layout.topMargin: 28
                Layout.fillWidth: true
                spacing: 12

                SymbolImage {
                    symbol: "sparkles"
                    size: 30
                    color: Theme.primaryInk
                }
                Label {
                    objectName: "aiConsentTitle"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    font.pixelSize: 22 * TextScale.factor
                    font.bold: true
                    //: Title of the one-time notice shown before the first dictation or translation. OpenAI is a company name, do not translate.
                    //% "Dictation and Translate use OpenAI"
                    text: qsTrId("aiConsent.title")
                    Accessible.role: Accessible.Heading
                }
                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    color: Theme.secondaryInk
                    //: Intro paragraph of the third-party AI notice
                    //% "To turn your voice into text and to translate messages, Kestrio sends content to OpenAI, a third-party AI service. Nothing is sent until you agree."
                    text: qsTrId("aiConsent.intro")
                }
            }
            AIConsentExplanations {
                Layout.fillWidth: true
                firstPurpose: sheet.prompt.purpose
                otherDomainRowName: "aiConsentOtherDomainRow"
            }
            AIConsentPrivacyLink {
                objectName: "aiConsentPrivacyLink"
                Layout.bottomMargin: 16
            }
        }
    }

    footer: Pane {
        topPadding: 12
        bottomPadding: 8
        leftPadding: 24
        rightPadding: 24

        ColumnLayout {
            width: Math.min(parent.width, 560)
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            Button {
                id: agreeButton

                objectName: "aiConsentAgreeButton"
                Layout.fillWidth: true
                topPadding: 12
                bottomPadding: 12
                //: Button on the third-party AI notice: give consent and continue with dictation / translation
                //% "Agree and Continue"
                text: qsTrId("aiConsent.agree")
                onClicked: sheet.prompt.agree()

                contentItem: Label {
                    text: agreeButton.text
                    horizontalAlignment: Text.AlignHCenter
                    font.weight: Font.DemiBold
                    font.underline: agreeButton.visualFocus
                    color: agreeButton.palette.window
                }
                background: PrimaryButtonBackground {
                }
            }
            Button {
                id: declineButton

                objectName: "aiConsentDeclineButton"
                Layout.fillWidth: true
                topPadding: 10
                bottomPadding: 10
                //: Button on the third-party AI notice: don't send anything
                //% "Not Now"
                text: qsTrId("aiConsent.decline")
                onClicked: sheet.prompt.resolve(false)
            }
        }
    }
}
