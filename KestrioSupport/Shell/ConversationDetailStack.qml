import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Conversation
import Kestrio.Rating

// The detail column: the selected conversation, with the conversations opened from inside it
// stacked on top, each with a way back to the one under it. The inbox keeps which conversations
// are stacked (`detailPath`); the stack follows it and asks it for changes. A new selection builds
// a new stack.
// The conversation screen is made from its file (`screenSource`), not declared here: it is compiled
// when it is first asked for, not with the window, whose first screen never shows it.
StackView {
    id: stack

    required property string selectedConversationId
    // The message the selected conversation opens at; empty for its latest messages.
    property string selectedFocusMessageId
    // The conversations over the selected one, bottom first.
    required property var detailPath
    required property ConversationReadRelay reads
    required property url screenSource

    signal statusChanged(string conversationId, string status)
    signal visitorDetailsRequested(string conversationId, ConversationRatingViewModel rating)
    // A conversation asked to open over the one shown.
    signal openRequested(string conversationId)
    // Back from the one on top.
    signal backRequested

    // Keeps the pages that still match the path, then pushes the rest of it.
    function followPath() {
        let kept = 0;
        while (kept < detailPath.length && kept + 1 < depth && get(kept + 1, StackView.DontLoad).conversationId === detailPath[kept])
            ++kept;
        if (depth > kept + 1)
            pop(get(kept, StackView.DontLoad));
        for (let index = kept; index < detailPath.length; ++index)
            push(conversationPage, {
                    "conversationId": detailPath[index]
                });
    }

    objectName: "conversationDetailStack"
    onDetailPathChanged: followPath()
    Component.onCompleted: {
        push(conversationPage, {
                "conversationId": selectedConversationId,
                "focusMessageId": selectedFocusMessageId
            }, StackView.Immediate);
        followPath();
    }

    // The pages are components of their own; qmllint 6.4 cannot see this file's ids from them.
    // qmllint disable unqualified
    Component {
        id: conversationPage

        ColumnLayout {
            id: page

            required property string conversationId
            property string focusMessageId
            // A conversation opened over this one hides it until Back.
            property bool covered: false

            spacing: 0
            StackView.onActivated: covered = false
            StackView.onDeactivated: covered = true

            // Only a conversation opened over another has a way back.
            ToolBar {
                Layout.fillWidth: true
                visible: page.StackView.index > 0

                ToolButton {
                    objectName: "conversationBackButton"
                    text: mirrored ? "›" : "‹"
                    //% "Back"
                    Accessible.name: qsTrId("Back")
                    onClicked: stack.backRequested()
                }
            }
            Loader {
                id: screen

                Layout.fillWidth: true
                Layout.fillHeight: true
                Component.onCompleted: setSource(stack.screenSource, {
                        "conversationId": page.conversationId,
                        "focusMessageId": page.focusMessageId,
                        "reads": stack.reads
                    })

                // The screen is made from its file, so it is told through its property by name.
                Binding {
                    target: screen.item
                    property: "covered"
                    value: page.covered
                    when: screen.item !== null
                }
                Connections {
                    function onStatusChanged(id: string, status: string) {
                        stack.statusChanged(id, status);
                    }

                    function onOpenConversationRequested(id: string) {
                        stack.openRequested(id);
                    }

                    function onVisitorDetailsRequested(id: string, rating: ConversationRatingViewModel) {
                        stack.visitorDetailsRequested(id, rating);
                    }

                    target: screen.item
                }
            }
        }
    }
    // qmllint enable unqualified
}
