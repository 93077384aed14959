import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Conversation
import Kestrio.Inbox
import Kestrio.Session
import Kestrio.Settings

// What the window shows: progress while the session restores, then the inbox of the active
// account or the sign-in screen. The inbox is built anew for each account, and everything is built
// anew in a new app language.
Loader {
    id: root

    // A change rebuilds the content even when the same kind of screen stays.
    readonly property string identity: Qt.uiLanguage + "\n" + AppSession.isRestoring + "\n" + AppSession.isAuthenticated + "\n" + AppSession.activeAccountId

    // What the shown screen was built for: the first build and a change of identity can come
    // together when the session has restored before the window was made.
    property string builtIdentity

    // The screen is chosen before the loader builds, so each change builds exactly one screen.
    function rebuild() {
        if (builtIdentity === identity)
            return;
        builtIdentity = identity;
        active = false;
        const signingIn = !AppSession.isRestoring && !AppSession.isAuthenticated;
        sourceComponent = signingIn ? null : AppSession.isRestoring ? progress : inbox;
        active = true;
        // The sign-in screen is read from its file only when it is shown: a restored sign-in never
        // compiles it.
        if (signingIn)
            setSource(Qt.resolvedUrl("../SignIn/LoginView.qml"), {
                    "objectName": "signInRoot"
                });
    }

    onIdentityChanged: rebuild()
    onLoaded: {
        if (item.objectName === "signInRoot")
            AppSession.firstScreen.screenReady();
    }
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
            id: inboxRoot

            // The conversation screen, compiled in the background once the first screen is on
            // display: the first screen never waits for it, and the first conversation opened is
            // made at once.
            readonly property url conversationScreenSource: Qt.resolvedUrl("../Conversation/ConversationView.qml")
            readonly property Component conversationScreen: AppSession.firstScreen.isOpen ? Qt.createComponent(conversationScreenSource, Component.Asynchronous, inboxRoot) : null

            objectName: "inboxRoot"

            // Settings again, at its top, once a language chosen in it has rebuilt the window.
            Component.onCompleted: {
                if (AppLanguageModel.takeReopensSettings())
                    settings.present(AppSession);
            }

            // Outlives the conversation views, so a read that ends after its view went still counts.
            ConversationReadRelay {
                id: conversationReads

                onRead: id => inboxView.screen.inbox.markReadLocally(id)
            }
            // What the first screen does not show waits until its first page (or why it has none) is drawn.
            Connections {
                target: inboxView.screen.inbox

                function onIsLoadingFirstPageChanged() {
                    if (!inboxView.screen.inbox.isLoadingFirstPage)
                        AppSession.firstScreen.screenReady();
                }
            }
            InboxView {
                id: inboxView

                anchors.fill: parent
                onSettingsRequested: settings.present(AppSession)
                onSavedMessagesRequested: savedMessages.present()
                // The selected conversation in the detail column; the inbox hears what it does.
                // The linter of Qt 6.4 cannot see this file's ids from an inline component.
                // qmllint disable unqualified
                conversationComponent: Component {
                    ConversationDetailStack {
                        selectedConversationId: inboxView.screen.selectedConversationId
                        selectedFocusMessageId: inboxView.screen.selectedFocusMessageId
                        detailPath: inboxView.screen.detailPath
                        reads: conversationReads
                        screenSource: inboxRoot.conversationScreenSource
                        onStatusChanged: (id, status) => inboxView.screen.inbox.setStatusOverrideText(id, status)
                        onVisitorDetailsRequested: (id, rating) => visitorProfile.present(id, AppSession, rating)
                        onOpenRequested: id => inboxView.screen.openOver(id)
                        onBackRequested: inboxView.screen.goBack()
                    }
                }
                // qmllint enable unqualified
            }
            OnDemandSheet {
                id: settings

                source: Qt.resolvedUrl("../Settings/SettingsSheet.qml")
            }
            // The visitor of a conversation; a conversation chosen in their history opens over the
            // one shown once the sheet has gone.
            OnDemandSheet {
                id: visitorProfile

                source: Qt.resolvedUrl("../VisitorProfile/VisitorProfileSheet.qml")
            }
            Connections {
                function onConversationChosen(conversationId: string) {
                    inboxView.screen.openOver(conversationId);
                }

                target: visitorProfile.sheet
            }
            // "Flagged": a message chosen there opens, at that message, once the sheet has gone.
            OnDemandSheet {
                id: savedMessages

                source: Qt.resolvedUrl("../SavedMessages/SavedMessagesSheet.qml")
            }
            Connections {
                function onMessageChosen(conversationId: string, messageId: string) {
                    inboxView.screen.openRoute(conversationId, messageId);
                }

                target: savedMessages.sheet
            }
            WorkspaceNoticeAlert {
            }
        }
    }
}
