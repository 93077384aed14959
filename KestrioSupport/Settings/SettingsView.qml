import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.AIConsent
import Kestrio.Controls
import Kestrio.Session
import Kestrio.Settings
import Kestrio.TeamReport
import Kestrio.Workspaces

// The top of Settings: who is signed in, the signed-in workspaces and the connected domains, the
// pages (notifications, appearance, language, AI features, about), support, the account-management note and
// Sign Out, which asks first.
SettingsPage {
    id: page

    required property AppSession session
    readonly property SettingsScreenModel model: screen

    // A page to show over this one.
    signal pageRequested(Component page)
    // Signing out ended, or another workspace became active: the sheet closes.
    signal closeRequested

    //% "Settings"
    title: qsTrId("Settings")
    // Set, not computed: the workspace dialogs are a second child of the page.
    contentHeight: rows.implicitHeight

    SettingsScreenModel {
        id: screen

        session: page.session
        onSignedOut: page.closeRequested()
    }
    WorkspaceListController {
        id: workspaces

        session: page.session
        onSwitched: page.closeRequested()
    }
    ColumnLayout {
        id: rows

        width: page.availableWidth - 32
        x: 16
        spacing: 18

        SettingsSection {
            Layout.topMargin: 18
            //% "Signed in as"
            header: qsTrId("Signed in as")

            SettingsValueRow {
                visible: screen.hasAccount
                //% "Name"
                label: qsTrId("Name")
                value: screen.name
            }
            SettingsValueRow {
                visible: screen.hasAccount
                //% "Email"
                label: qsTrId("Email")
                value: screen.email
            }
            CurrentWorkspaceRow {
                visible: screen.hasAccount
                controller: workspaces
            }
            Label {
                Layout.fillWidth: true
                Layout.margins: 12
                visible: !screen.hasAccount
                wrapMode: Text.Wrap
                color: palette.placeholderText
                font.pixelSize: 12 * TextScale.factor
                //% "Account details will appear after your next sign-in."
                text: qsTrId("Account details will appear after your next sign-in.")
            }
        }
        SettingsSection {
            //: Header of the signed-in workspaces in Settings
            //% "Workspaces"
            header: qsTrId("auth.workspaces.header")
            //: Footer of the signed-in workspaces in Settings
            //% "Click a workspace to switch. You stay signed in to all of them."
            footer: qsTrId("auth.workspaces.footer")

            WorkspaceList {
                controller: workspaces
            }
        }
        SettingsSection {
            visible: workspaces.hasDomains
            //: Header of the domains connected on this device, in Settings
            //% "Connected Domains"
            header: qsTrId("auth.server.list.header")
            //: Footer of the connected domains in Settings; use your language's words for click and right-click
            //% "Domains you’ve connected on this device. Click one to rename it, or right-click it to remove it."
            footer: qsTrId("auth.server.list.footer")

            DomainList {
                controller: workspaces
            }
        }
        SettingsSection {
            //: Footer of the Notifications link in Settings. The settings belong to the account; while it runs, this
            //: desktop program also shows them as desktop notifications, for the active workspace only.
            //% "Choose which conversations send a push notification to the devices signed in to this account. While this program is open, this computer shows them too, for the workspace you’re in."
            footer: qsTrId("settings.notifications.footer")

            SettingsLinkRow {
                objectName: "notificationSettingsLink"
                symbol: "bell.badge"
                //% "Notifications"
                text: qsTrId("Notifications")
                onClicked: page.pageRequested(notificationsPage)
            }
        }
        SettingsSection {
            SettingsLinkRow {
                objectName: "appearanceLink"
                symbol: "circle.lefthalf.filled"
                //% "Appearance"
                text: qsTrId("Appearance")
                onClicked: page.pageRequested(appearancePage)
            }
            SettingsLinkRow {
                objectName: "languageLink"
                symbol: "globe"
                //% "Language"
                text: qsTrId("Language")
                value: AppLanguageModel.selectionName
                onClicked: page.pageRequested(languagePage)
            }
        }
        SettingsSection {
            //: Footer under the AI Features row on the Settings screen
            //% "Dictation and Translate use OpenAI, a third-party AI service."
            footer: qsTrId("aiFeatures.settings.rowFooter")

            SettingsLinkRow {
                objectName: "aiFeaturesLink"
                symbol: "sparkles"
                //: Settings row and page title for third-party AI consent (dictation and translation)
                //% "AI Features"
                text: qsTrId("aiFeatures.settings.title")
                value: AIConsentCenter.isGranted ?
                //: Settings › AI Features row value when consent is given
                //% "On"
                qsTrId("aiFeatures.settings.on") :
                //: Settings › AI Features row value when consent is not given
                //% "Off"
                qsTrId("aiFeatures.settings.off")
                valueName: "aiFeaturesStatus"
                onClicked: page.pageRequested(aiFeaturesPage)
            }
        }
        // Team stats.
        SettingsSection {
            //% "Replies, response times, and customer ratings for everyone in your workspace."
            footer: qsTrId("Replies, response times, and customer ratings for everyone in your workspace.")

            SettingsLinkRow {
                objectName: "teamReportLink"
                symbol: "chart.bar"
                //% "Team stats"
                text: qsTrId("Team stats")
                onClicked: page.pageRequested(teamReportPage)
            }
        }
        SettingsSection {
            //: Settings section header
            //% "Account management"
            header: qsTrId("auth.accountManagement.header")

            Label {
                objectName: "accountManagedByAdminNote"
                Layout.fillWidth: true
                Layout.margins: 12
                wrapMode: Text.Wrap
                color: palette.placeholderText
                font.pixelSize: 12 * TextScale.factor
                //: Explains that the workspace admin manages the account
                //% "Your Kestrio account is created and managed by an administrator of your workspace. To change your profile details, workspace access, or role, ask your workspace admin."
                text: qsTrId("auth.accountManagement.byAdmin")
            }
        }
        SettingsSection {
            SettingsLinkRow {
                objectName: "aboutLink"
                symbol: "info.circle"
                //% "About"
                text: qsTrId("About")
                onClicked: page.pageRequested(aboutPage)
            }
            ExternalLinkRow {
                objectName: "contactSupportLink"
                symbol: "envelope"
                //% "Contact Support"
                text: qsTrId("Contact Support")
                url: AppLinks.contactSupport
            }
        }
        // Delete Account: its page lives in a module of its own, which builds on this one, so it is
        // opened by its file.
        SettingsSection {
            //% "Deleting your account signs you out everywhere and permanently erases your name and email address. Replies you already sent stay in your workspace’s conversation history, without your name."
            footer: qsTrId("Deleting your account signs you out everywhere and permanently erases your name and email address. Replies you already sent stay in your workspace’s conversation history, without your name.")

            SettingsLinkRow {
                objectName: "deleteAccountLink"
                symbol: "person.crop.circle.badge.xmark"
                titleColor: Theme.errorInk
                //% "Delete Account"
                text: qsTrId("Delete Account")
                onClicked: page.pageRequested(Qt.createComponent(Qt.resolvedUrl("../AccountDeletion/DeleteAccountView.qml")))
            }
        }
        SettingsSection {
            Layout.bottomMargin: 18

            ItemDelegate {
                id: signOut

                objectName: "signOutButton"
                Layout.fillWidth: true
                focusPolicy: Qt.StrongFocus
                leftPadding: 16
                rightPadding: 16
                enabled: !screen.isSigningOut
                //% "Sign Out"
                text: qsTrId("Sign Out")
                onClicked: confirmSignOut.open()

                contentItem: RowLayout {
                    Label {
                        Layout.fillWidth: true
                        text: qsTrId("Sign Out")
                        color: Theme.errorInk
                    }
                    BusyIndicator {
                        visible: screen.isSigningOut
                        running: visible
                        implicitWidth: 20
                        implicitHeight: 20
                    }
                }

                DelegateFocusFrame {
                    control: signOut
                }
            }
        }
    }
    // The pages are components of their own; qmllint 6.4 cannot see this file's ids from them.
    // qmllint disable unqualified
    Component {
        id: notificationsPage

        NotificationSettingsView {
            session: page.session
        }
    }
    Component {
        id: appearancePage

        AppearanceSettingsView {
        }
    }
    Component {
        id: languagePage

        LanguageSettingsView {
        }
    }
    Component {
        id: teamReportPage

        SettingsPage {
            id: teamReport

            title: qsTrId("Team stats")
            // The report's list scrolls itself, under its period picker.
            contentHeight: availableHeight

            TeamReportView {
                width: teamReport.availableWidth
                height: teamReport.availableHeight
                session: page.session
            }
        }
    }
    Component {
        id: aiFeaturesPage

        AIFeaturesSettingsView {
        }
    }
    Component {
        id: aboutPage

        AboutView {
        }
    }
    // qmllint enable unqualified
    WorkspaceListPresentations {
        controller: workspaces
    }
    PresentedDialog {
        id: confirmSignOut

        objectName: "signOutConfirmation"
        anchors.centerIn: Overlay.overlay
        width: Math.min(420, Overlay.overlay ? Overlay.overlay.width - 48 : 420)
        modal: true
        //% "Sign out of Kestrio?"
        title: qsTrId("Sign out of Kestrio?")

        footer: DialogButtonBox {
            Button {
                objectName: "signOutCancelButton"
                //: Generic cancel button
                //% "Cancel"
                text: qsTrId("common.cancel")
                onClicked: confirmSignOut.close()
            }
            Button {
                objectName: "signOutConfirmButton"
                text: qsTrId("Sign Out")
                onClicked: {
                    confirmSignOut.close();
                    screen.signOut();
                }
            }
        }

        Label {
            width: confirmSignOut.availableWidth
            wrapMode: Text.Wrap
            text: screen.signOutMessage
        }
    }
}
