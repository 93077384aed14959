import QtQuick
import QtQuick.Controls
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

            InboxView {
                anchors.fill: parent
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
