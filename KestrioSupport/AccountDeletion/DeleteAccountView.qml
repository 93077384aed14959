import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.AccountDeletion
import Kestrio.Controls
import Kestrio.Session
import Kestrio.Settings

// The Delete Account page: one step of the deletion at a time (what deleting does, the new owner of
// a workspace the agent owns, the password or e-mailed code, or why it cannot be done here), any
// message below it, and a last question before anything is sent.
SettingsPage {
    id: page

    readonly property DeleteAccountViewModel model: deletion
    // The five sentences on what deleting does, for every agent.
    //% "You are signed out on every device, and you can’t sign in again."
    readonly property string signedOutBullet: qsTrId("You are signed out on every device, and you can’t sign in again.")
    readonly property list<string> whatHappens: [page.signedOutBullet,
        //% "Your name, email address, and profile photo are erased. Password and Google sign-in are disconnected."
        qsTrId("Your name, email address, and profile photo are erased. Password and Google sign-in are disconnected."),
        //% "Conversations still open and assigned to you go back to the team, so no customer is left waiting."
        qsTrId("Conversations still open and assigned to you go back to the team, so no customer is left waiting."),
        //% "Replies you already sent stay in your workspace’s conversation history, and audit records are kept — they no longer show your name or email."
        qsTrId("Replies you already sent stay in your workspace’s conversation history, and audit records are kept — they no longer show your name or email."),
        //% "This can’t be undone. Your administrator can’t restore the account."
        qsTrId("This can’t be undone. Your administrator can’t restore the account.")]
    //% "Resend code"
    readonly property string resendTitle: qsTrId("Resend code")
    //% "You will be asked to confirm it’s you before anything is deleted."
    readonly property string confirmFirstFooter: qsTrId("You will be asked to confirm it’s you before anything is deleted.")

    //% "Delete Account"
    title: qsTrId("Delete Account")
    busy: deletion.isChecking || deletion.isDeleting
    objectName: "deleteAccountScreen"

    DeleteAccountViewModel {
        id: deletion

        session: AppSession
        onSecretChanged: {
            if (passwordField.text !== deletion.secret)
                passwordField.text = deletion.secret;
            if (codeField.text !== deletion.secret)
                codeField.text = deletion.secret;
        }
    }
    ColumnLayout {
        width: page.availableWidth - 32
        x: 16
        spacing: 18

        // What happens: on the intro, and on the confirm step without a workspace to delete.
        SettingsSection {
            Layout.topMargin: 18
            visible: deletion.stage === "intro" || (deletion.stage === "confirm" && deletion.owner !== "deleteWorkspace")
            //% "What happens"
            header: qsTrId("What happens")

            Repeater {
                model: page.whatHappens

                DeleteAccountBullet {
                    required property string modelData

                    text: modelData
                }
            }
            DeleteAccountBullet {
                visible: deletion.stage === "intro"
                //: Bullet on the first Delete Account screen, shown to everyone
                //% "If you own this workspace, the next step shows what happens to it before anything is deleted."
                text: qsTrId("deleteAccount.intro.ownerNote")
            }
        }
        SettingsSection {
            visible: deletion.stage === "intro"
            footer: page.confirmFirstFooter

            DeleteAccountActionButton {
                objectName: "deleteAccountContinueButton"
                enabled: !deletion.isChecking
                busy: deletion.isChecking
                //% "Continue"
                text: qsTrId("Continue")
                onClicked: deletion.check()
            }
        }

        // The new owner of the workspace.
        SettingsSection {
            Layout.topMargin: 18
            visible: deletion.stage === "chooseSuccessor"
            //% "Choose the New Owner"
            header: qsTrId("deleteAccount.owner.choose.header")
            //% "Only admins and agents can become the owner."
            footer: qsTrId("deleteAccount.owner.choose.footer")

            Label {
                Layout.fillWidth: true
                Layout.margins: 12
                text: deletion.chooseExplanation
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: palette.placeholderText
                font.pixelSize: 12 * TextScale.factor
            }
            // The delegate is a component of its own; the linter of Qt 6.4 cannot see the page's
            // ids there.
            // qmllint disable unqualified
            Repeater {
                model: deletion.candidates

                DeleteAccountSuccessorRow {
                    required property var modelData

                    candidate: modelData
                    selected: deletion.selectedSuccessorId === modelData.id
                    onClicked: deletion.selectedSuccessorId = modelData.id
                }
            }
            // qmllint enable unqualified
        }
        SettingsSection {
            visible: deletion.stage === "chooseSuccessor"
            footer: page.confirmFirstFooter

            DeleteAccountActionButton {
                objectName: "deleteAccountSuccessorContinueButton"
                enabled: !deletion.isChecking && deletion.selectedSuccessorId !== ""
                busy: deletion.isChecking
                text: qsTrId("Continue")
                onClicked: deletion.confirmSuccessor()
            }
        }

        // What happens to the workspace on the confirm step.
        SettingsSection {
            Layout.topMargin: 18
            visible: deletion.stage === "confirm" && deletion.owner === "transfer"
            //% "New Owner"
            header: qsTrId("deleteAccount.owner.transfer.header")

            DeleteAccountBullet {
                text: deletion.transferBullet
            }
            DeleteAccountActionButton {
                objectName: "deleteAccountChangeOwnerButton"
                enabled: !deletion.isChecking && !deletion.isDeleting
                //% "Choose Someone Else"
                text: qsTrId("deleteAccount.owner.transfer.change")
                onClicked: deletion.chooseSomeoneElse()
            }
        }
        SettingsSection {
            Layout.topMargin: 18
            visible: deletion.stage === "confirm" && deletion.owner === "deleteWorkspace"
            //% "Your Workspace Will Be Deleted Too"
            header: qsTrId("deleteAccount.owner.workspace.header")

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 12
                spacing: 8

                SymbolImage {
                    Layout.alignment: Qt.AlignTop
                    symbol: "exclamationmark.triangle.fill"
                    color: Theme.errorInk
                }
                Label {
                    Layout.fillWidth: true
                    text: deletion.workspaceExplanation
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12 * TextScale.factor
                }
            }
            DeleteAccountBullet {
                text: page.signedOutBullet
            }
            DeleteAccountBullet {
                //% "Conversations, contacts, inboxes, quick replies, knowledge, and settings are permanently deleted."
                text: qsTrId("deleteAccount.owner.workspace.bulletData")
            }
            DeleteAccountBullet {
                //% "Chat widgets and integrations connected to this workspace stop working."
                text: qsTrId("deleteAccount.owner.workspace.bulletWidget")
            }
            DeleteAccountBullet {
                //% "This can’t be undone, and we can’t restore the workspace."
                text: qsTrId("deleteAccount.owner.workspace.bulletUndo")
            }
        }

        // The proof that it is the agent, and the button that asks the last question.
        ColumnLayout {
            Layout.fillWidth: true
            visible: deletion.stage === "confirm"
            spacing: 4

            SettingsSection {
                //% "Confirm it’s you"
                header: qsTrId("Confirm it’s you")

                TextField {
                    id: passwordField

                    objectName: "deleteAccountPasswordField"
                    Layout.fillWidth: true
                    Layout.margins: 8
                    visible: deletion.usesPassword
                    echoMode: TextInput.Password
                    //% "Current password"
                    placeholderText: qsTrId("Current password")
                    Accessible.name: placeholderText
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                    onTextEdited: deletion.secret = text
                }
                TextField {
                    id: codeField

                    objectName: "deleteAccountCodeField"
                    Layout.fillWidth: true
                    Layout.margins: 8
                    visible: !deletion.usesPassword
                    //% "6-digit code"
                    placeholderText: qsTrId("6-digit code")
                    Accessible.name: placeholderText
                    inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                    onTextEdited: deletion.secret = text
                }
                DeleteAccountActionButton {
                    objectName: "deleteAccountResendButton"
                    visible: !deletion.usesPassword
                    enabled: deletion.resendCountdown <= 0 && !deletion.isChecking
                    //% "Resend code in %1s"
                    text: deletion.resendCountdown < 1 ? page.resendTitle : qsTrId("Resend code in %1s").arg(deletion.resendCountdown)
                    onClicked: deletion.resendCode()
                }
            }
            // Under the field; it may name the address the code went to, as the server wrote it.
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                text: deletion.confirmationFooter
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: palette.placeholderText
                font.pixelSize: 11 * TextScale.factor
            }
        }
        SettingsSection {
            visible: deletion.stage === "confirm"

            DeleteAccountActionButton {
                objectName: "deleteAccountSubmitButton"
                enabled: deletion.canSubmit
                busy: deletion.isDeleting
                titleColor: Theme.errorInk
                text: deletion.deleteButtonTitle
                onClicked: finalConfirmation.open()
            }
        }

        // Why it cannot be done here.
        SettingsSection {
            Layout.topMargin: 18
            visible: deletion.stage === "blocked"
            //% "Can’t delete this account"
            header: qsTrId("Can’t delete this account")

            Label {
                objectName: "deleteAccountBlocked"
                Layout.fillWidth: true
                Layout.margins: 12
                text: deletion.blockedReason
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: palette.placeholderText
                font.pixelSize: 12 * TextScale.factor
            }
            ItemDelegate {
                id: contactLink

                objectName: "deleteAccountContactLink"
                Layout.fillWidth: true
                focusPolicy: Qt.StrongFocus
                leftPadding: 16
                rightPadding: 16
                visible: deletion.showsContact
                //% "Contact Support"
                text: qsTrId("Contact Support")
                Accessible.description: AppBuild.supportEmail
                onClicked: AppLinks.openExternalLink(AppBuild.supportMailURL)

                contentItem: RowLayout {
                    spacing: 8

                    SymbolImage {
                        symbol: "envelope"
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Label {
                            text: qsTrId("Contact Support")
                        }
                        Label {
                            text: AppBuild.supportEmail
                            textFormat: Text.PlainText
                            color: palette.placeholderText
                            font.pixelSize: 11 * TextScale.factor
                        }
                    }
                }

                DelegateFocusFrame {
                    control: contactLink
                }
            }
        }

        // A message, below whatever step is shown.
        RowLayout {
            objectName: "deleteAccountError"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: deletion.errorMessage !== ""
            spacing: 8

            SymbolImage {
                Layout.alignment: Qt.AlignTop
                symbol: "exclamationmark.triangle.fill"
                color: Theme.orangeAccent
            }
            Label {
                Layout.fillWidth: true
                text: deletion.errorMessage
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.orangeAccent
                font.pixelSize: 12 * TextScale.factor
            }
        }
        Item {
            Layout.preferredHeight: 18
        }
    }
    PresentedDialog {
        id: finalConfirmation

        objectName: "deleteAccountConfirmation"
        anchors.centerIn: Overlay.overlay
        width: Math.min(420, Overlay.overlay ? Overlay.overlay.width - 48 : 420)
        modal: true
        title: deletion.finalConfirmationTitle

        footer: DialogButtonBox {
            Button {
                objectName: "deleteAccountCancelButton"
                //: Generic cancel button
                //% "Cancel"
                text: qsTrId("common.cancel")
                onClicked: finalConfirmation.close()
            }
            Button {
                objectName: "deleteAccountConfirmButton"
                text: deletion.deleteButtonTitle
                palette.buttonText: Theme.errorInk
                onClicked: {
                    finalConfirmation.close();
                    deletion.deleteAccount();
                }
            }
        }

        Label {
            width: finalConfirmation.availableWidth
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: deletion.finalConfirmationMessage
        }
    }
}
