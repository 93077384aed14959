import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Conversation

// The ⋯ button of the conversation's toolbar and its menu: the internal-note switch, the status,
// the assignee, AI hand-back, the rating card, pinning and renaming, the visitor's details and
// blocking. While an action runs the button is a busy indicator and cannot be opened. The menu is
// made for each opening, so its items are those of the moment.
MenuToolButton {
    id: button

    required property ConversationScreen screen
    readonly property bool busy: screen.actions.runningAction !== ""

    objectName: "conversationActionsMenu"
    visible: screen.model.hasDetail
    enabled: !busy
    symbol: busy ? "" : "ellipsis.circle"
    //: Screen reader: the conversation's menu of actions
    //% "Conversation actions"
    text: qsTrId("conversation.actions.a11y")
    // The menu is a component of its own; the linter of Qt 6.4 cannot see the button id there.
    // qmllint disable unqualified
    menu: Component {
        ConversationActionsMenuContent {
            screen: button.screen
        }
    }

    // qmllint enable unqualified
    BusyIndicator {
        objectName: "conversationActionsBusy"
        anchors.fill: parent
        visible: button.busy
        running: visible
    }
}
