import QtQuick
import QtQuick.Controls
import Kestrio.Conversation
import Kestrio.Inbox
import Kestrio.Session
import Kestrio.SignIn

// What the window shows: progress while the session restores, then the inbox of the active
// account or the sign-in screen. The inbox is built anew for each account, and everything is built
// anew in a new app language.
Loader {
    id: root

    // A change rebuilds the content even when the same kind of screen stays.
    readonly property string identity: Qt.uiLanguage + "\n" + AppSession.isRestoring + "\n" + AppSession.isAuthenticated + "\n" + AppSession.activeAccountId

    // The screen is chosen before the loader builds, so each change builds exactly one screen.
    function rebuild() {
        active = false;
        sourceComponent = AppSession.isRestoring ? progress : AppSession.isAuthenticated ? inbox : signIn;
        active = true;
    }

    onIdentityChanged: rebuild()
    Component.onCompleted: {
        rebuild();
        AppSession.startRestore();
    }

    Component {
        id: progress

        Rectangle {
            color: palette.window

            BusyIndicator {
                objectName: "rootProgress"
                anchors.centerIn: parent
                running: true
            }
        }
    }
    Component {
        id: inbox

        Item {
            objectName: "inboxRoot"

            // Outlives the conversation views, so a read that ends after its view went still counts.
            ConversationReadRelay {
                id: conversationReads

                onRead: id => inboxView.screen.inbox.markReadLocally(id)
            }
            InboxView {
                id: inboxView

                anchors.fill: parent
                // The selected conversation in the detail column; the inbox hears what it does.
                // The linter of Qt 6.4 cannot see this file's ids from an inline component.
                // qmllint disable unqualified
                conversationComponent: Component {
                    ConversationView {
                        conversationId: inboxView.screen.selectedConversationId
                        reads: conversationReads
                        onStatusChanged: (id, status) => inboxView.screen.inbox.setStatusOverrideText(id, status)
                        onOpenConversationRequested: id => inboxView.screen.selectedConversationId = id
                    }
                }
            }
            WorkspaceNoticeAlert {
            }
        }
    }
    Component {
        id: signIn

        LoginView {
            objectName: "signInRoot"
        }
    }
}
