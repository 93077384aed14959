import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Inbox

// One inbox row: presence, title and visitor, time, preview, unread count and the badge line.
// Swiped right it offers Pin, swiped left Resolve; a right click asks for the same actions.
RowSwipeDelegate {
    id: row

    required property int index
    required property string conversationId
    required property var title
    required property string visitorName
    required property var preview
    required property var lastMessageAt
    required property string status
    required property string statusLabel
    required property int unreadCount
    required property bool isPinned
    required property string contactId
    required property bool online
    required property var lastSeenAt
    required property var platform
    required property var country
    required property bool aiHandling
    required property var ratingScore
    required property bool canResolve
    required property int statusTone

    property bool selected: false
    //! Whether the list has the keyboard and this is its selected row: it draws a focus ring.
    property bool keyboardFocused: false
    property bool pinsSupported: false

    readonly property bool accessibilitySize: TextScale.isAccessibilitySize
    readonly property bool hasTitle: typeof title === "string" && title.trim() !== ""
    readonly property string presenceState: ConversationRowClock.presenceState(online, lastSeenAt, ConversationRowClock.now)
    readonly property string previewText: typeof preview === "string" && preview.trim() !== "" ? preview.trim() : noContentText
    //: Inbox row preview when the last message has no text
    //% "(No message content)"
    readonly property string noContentText: qsTrId("inbox.noMessageContent")
    //% "Resolve"
    readonly property string resolveText: qsTrId("Resolve")
    //% "AI"
    readonly property string aiText: qsTrId("AI")
    // A left click: the row is to be opened.
    signal openRequested
    signal pinToggled
    signal resolveRequested

    objectName: "conversationRow-" + conversationId
    onActivated: openRequested()
    // The list is one Tab stop and moves its selection with the arrows; a row never takes focus.
    focusPolicy: Qt.NoFocus
    padding: 0
    topPadding: 10
    bottomPadding: 10
    leftPadding: 16
    rightPadding: 16
    Accessible.name: (hasTitle ? title + ", " + visitorName : visitorName) + ", " + previewText

    background: Rectangle {
        color: row.selected ? palette.midlight : row.hovered ? palette.alternateBase : palette.base
        border.width: row.keyboardFocused ? 2 : 0
        border.color: palette.highlight
    }
    // The swipe actions are components of their own; qmllint 6.4 cannot see the row's id from them.
    // qmllint disable unqualified
    swipe.left: Button {
        objectName: "conversationPinSwipe-" + row.conversationId
        visible: row.pinsSupported
        height: row.height
        //: Pin a conversation to the top of the inbox
        //% "Pin"
        readonly property string pinText: qsTrId("conversation.pin.pin")
        //: Unpin a conversation
        //% "Unpin"
        readonly property string unpinText: qsTrId("conversation.pin.unpin")
        text: row.isPinned ? unpinText : pinText
        palette.button: Theme.orangeAccent
        palette.buttonText: Theme.onAccent
        onClicked: {
            row.swipe.close();
            row.pinToggled();
        }
    }
    swipe.right: Button {
        objectName: "conversationResolveSwipe-" + row.conversationId
        visible: row.canResolve
        height: row.height
        anchors.right: parent.right
        text: row.resolveText
        palette.button: Theme.greenAccent
        palette.buttonText: Theme.onAccent
        onClicked: {
            row.swipe.close();
            row.resolveRequested();
        }
    }

    // qmllint enable unqualified
    contentItem: ConversationRowContent {
        row: row
    }
}
