import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.AIConsent
import Kestrio.AIInsight
import Kestrio.Attachments
import Kestrio.Composer
import Kestrio.Controls
import Kestrio.Conversation
import Kestrio.Messages
import Kestrio.Rating
import Kestrio.Realtime
import Kestrio.SavedMessages
import Kestrio.Session

// The screen of one open conversation, in the inbox's detail column: its title on top, then the
// notice bar, the messages (or the progress and the load failure), and the composer at the foot.
// It owns its screen model and the sheets it presents (rating, rename, a flag's note editor, an
// image, an AI reply's trace); the host makes one screen per conversation and hears of reads
// (through its relay), status changes, requests to open another conversation and to show the
// visitor's details.
Pane {
    id: view

    // The host's selection; the screen takes the first value and stays with that conversation.
    required property string conversationId
    // A message to jump to once the messages are loaded; empty for none.
    property string focusMessageId
    // Where the host hears of reads, also of those that end after this view went.
    property ConversationReadRelay reads
    // Another screen the host shows over this one hides it: the screen leaves the screen then, and
    // appears again (live updates, notifications, a fresh load) when uncovered.
    property bool covered: false
    readonly property ConversationScreen screen: conversation
    readonly property ConversationViewModel model: conversation.model

    signal statusChanged(string conversationId, string status)
    signal openConversationRequested(string conversationId)
    // With the conversation's rating, which the visitor's profile shows too.
    signal visitorDetailsRequested(string conversationId, ConversationRatingViewModel rating)

    objectName: "conversationScreen"
    padding: 0
    onHeightChanged: conversation.updateContainerMetrics(0, height)
    onCoveredChanged: {
        if (covered)
            conversation.disappear();
        else
            conversation.appear();
    }
    Component.onCompleted: {
        conversation.updateContainerMetrics(0, height);
        if (!covered)
            conversation.appear();
    }
    Component.onDestruction: conversation.disappear()

    ConversationScreen {
        id: conversation

        session: AppSession
        realtime: RealtimeStore
        conversationId: view.conversationId
        reads: view.reads
        consentPrompt: consentPrompt
        onStatusChanged: (id, status) => view.statusChanged(id, status)
        onOpenConversationRequested: id => view.openConversationRequested(id)
        onVisitorDetailsRequested: view.visitorDetailsRequested(view.conversationId, conversation.rating)
        onRenameRequested: renameSheet.open()
    }
    Connections {
        function onNoteEditRequested(messageId: string) {
            noteEditor.present(conversation.flags, messageId);
        }

        target: conversation.flags
    }
    Connections {
        function onImageOpenRequested(attachment: messageAttachmentPiece) {
            imageViewer.present(conversation.display.addressOf(attachment), attachment.name, attachment.rawAddress);
        }

        target: conversation.display
    }
    // A fresh AI trace sheet for every opening; it destroys itself once closed.
    Connections {
        function onOpenRequested(target: aiTraceTarget) {
            (traceSheet.createObject(view) as AITraceSheet).present(conversation.display.aiTrace, target);
        }

        target: conversation.display.aiTrace
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ToolBar {
            Layout.fillWidth: true
            // Two children: the bar takes the height of the taller one.
            contentHeight: Math.max(header.implicitHeight, actionsMenu.implicitHeight)

            ConversationHeaderView {
                id: header

                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 2 * (actionsMenu.width + (ratingBadge.visible ? ratingBadge.width : 0) + 16))
                screen: conversation
            }
            ConversationRatingBadge {
                id: ratingBadge

                anchors.right: actionsMenu.left
                anchors.verticalCenter: parent.verticalCenter
                rating: conversation.rating
                onClicked: ratingSheet.open()
            }
            ConversationActionsMenu {
                id: actionsMenu

                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                screen: conversation
            }
        }
        NoticeBar {
            objectName: "conversationNotice"
            Layout.fillWidth: true
            visible: view.model.notice !== ""
            text: view.model.notice
            onDismissRequested: view.model.dismissNotice()
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "conversationLoading"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 40
                running: view.model.isLoading
                visible: running
            }
            MessageListView {
                id: list

                anchors.fill: parent
                visible: view.model.hasDetail && !view.model.isLoading
                model: conversation.messages
                displayContext: conversation.display
                olderMessagesStatus: view.model.olderMessagesState
                visitorTyping: conversation.isVisitorTyping
                focusMessageId: view.focusMessageId
                hasDetail: view.model.hasDetail
                composerFocused: composer.inputFocused
                replyTargetId: conversation.composer.replyTargetId
                canReply: true
                replyIsInternal: conversation.composer.isInternalNote
                takeScrollAnchor: () => view.model.takePendingScrollAnchor()
                onOlderMessagesRequested: retry => conversation.model.loadOlderMessages(retry)
                onNoticeRaised: text => view.model.raiseNotice(text)
                onReplyRequested: messageId => conversation.rowActions.replyTo(messageId)
                canReport: true
                canDelete: true
                onReportRequested: (messageId, reason) => conversation.moderation.reportMessage(messageId, reason)
                onDeleteRequested: messageId => conversation.rowActions.requestDelete(messageId)
                canFlag: true
                onFlagToggleRequested: messageId => conversation.flags.toggle(messageId)
                onFlagNoteEditRequested: messageId => conversation.flags.requestNote(messageId)
                // A closing popup hands the focus to the window, not back to the list it came from.
                onKeyboardMenuRequested: row => {
                    const menu = (list.itemAtIndex(row) as MessageRow)?.openMenu(true);
                    menu?.closed.connect(() => list.forceActiveFocus());
                }
            }
            ConversationLoadFailedView {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                visible: !view.model.hasDetail && !view.model.isLoading
                text: conversation.loadFailureText
                onReloadRequested: conversation.model.refresh()
            }
        }
        ComposerView {
            id: composer

            Layout.fillWidth: true
            composer: conversation.composer
            consentPrompt: conversation.consentPrompt
            showsAttachmentTray: conversation.attachments.count > 0
            tray: conversation.attachments
            // Components the composer loads; the linter of Qt 6.4 cannot see the root id there.
            // qmllint disable unqualified
            attachButton: AttachmentSourceMenu {
                tray: conversation.attachments
            }
            attachmentTray: AttachmentTrayView {
                tray: conversation.attachments
            }
            // qmllint enable unqualified
        }
    }
    DeleteMessageConfirmation {
        screen: conversation
    }
    BlockVisitorConfirmation {
        screen: conversation
    }
    AlertDialog {
        objectName: "conversationAlert"
        visible: view.model.hasAlert
        title: view.model.alertTitle
        message: view.model.alertMessage
        buttonLabel: view.model.alertButtonLabel
        onDismissed: view.model.dismissAlert()
    }
    ConversationRatingSheet {
        id: ratingSheet

        rating: conversation.rating
    }
    RenameConversationSheet {
        id: renameSheet

        rename: conversation.rename
    }
    SavedNoteEditorSheet {
        id: noteEditor
    }
    ImageViewerView {
        id: imageViewer
    }
    // Where the conversation's features (translation, dictation) ask for the AI consent, and the
    // sheet that asks while they wait.
    AIConsentPrompt {
        id: consentPrompt
    }
    AIConsentSheet {
        prompt: consentPrompt
    }
    Component {
        id: traceSheet

        AITraceSheet {
        }
    }
}
