import QtQuick
import QtQuick.Controls
import Kestrio.Messages

// The timeline of a conversation: the older-messages header, the messages (a day divider wherever
// a new calendar day starts), the typing indicator while the visitor types, the AI replies being
// streamed, and a bottom anchor.
// The screen supplies the model (roles messageId, message, day, kind); each row is picked by its
// kind; the scrolling rules decide where the list stands.
ListView {
    id: list

    //! The older history's state, as the header shows it: "hidden", "more", "loading", "beginning"
    //! or "failed".
    property string olderMessagesStatus: "hidden"
    property bool visitorTyping: false
    //! The message to jump to once when the messages first come; empty for none.
    property alias focusMessageId: scroll.focusMessageId
    //! Whether the screen holds the conversation.
    property alias hasDetail: scroll.hasDetail
    property alias composerFocused: scroll.composerFocused
    //! The message being replied to; empty for none.
    property alias replyTargetId: scroll.replyTargetId
    //! Hands over, once, the id of the message to keep in place after older messages came above it.
    property alias takeScrollAnchor: scroll.takeScrollAnchor
    //! The message drawn highlighted after the jump to it; rows compare their id with it.
    readonly property string highlightedMessageId: scroll.highlightedMessageId
    //! The message the keyboard stands on, drawn with a focus ring; empty while the list has no focus.
    readonly property string keyboardMessageId: activeFocus ? scroll.keyboardMessageId : ""
    //! The width a row has between the list's side margins.
    readonly property real rowWidth: width - leftMargin - rightMargin
    // The list's padding above the header and below the bottom anchor.
    readonly property real endPadding: 12
    // Set at every move of the list; read when rows or the viewport change size.
    property bool standsAtEnd: true
    // Where the message that rows are put above stood in the viewport just before: {id, offset}.
    property var placeBeforeInsert: null
    // The footer as its own type, for its bottom anchor.
    readonly property MessageListFooter listFooter: footerItem as MessageListFooter
    //! Whether the screen acts on `replyRequested`; the menus offer replying only then.
    property bool canReply: false
    //! Whether the reply being written is an internal note, which alone may quote another note.
    property bool replyIsInternal: false
    //! Whether the screen acts on `flagToggleRequested` and `flagNoteEditRequested`.
    property bool canFlag: false
    //! Whether the screen acts on `reportRequested`; the rows' menus offer reporting only then.
    property bool canReport: false
    //! Whether the screen acts on `deleteRequested`; the rows' menus offer deleting only then.
    property bool canDelete: false
    //! What the rows' attachments share with the screen: its server, its downloads, its image viewer.
    property MessageDisplayContext displayContext: null

    signal olderMessagesRequested(bool retry)
    signal noticeRaised(string text)
    //! The menu of the message the keyboard stands on was asked for (menu key or Shift+F10).
    signal keyboardMenuRequested(int row)
    signal replyRequested(string messageId)
    signal flagToggleRequested(string messageId)
    signal flagNoteEditRequested(string messageId)
    signal reportRequested(string messageId, string reason)
    signal deleteRequested(string messageId)

    // Whether the list stands at its newest end, as the last move of the list left it.
    function isAtEnd(): bool {
        return contentY + height >= originY + contentHeight - 1;
    }

    // Rows that grow after the list was placed (pictures that load late) and a viewport that
    // shrinks would push the newest message below the fold: a list that stood at its end goes on
    // standing there. The agent's own drag or flick wins.
    function keepAtEnd() {
        if (!standsAtEnd || isAtEnd() || dragging || flicking || bottomAnimation.running)
            return;
        forceLayout();
        positionViewAtEnd();
    }

    // A glide to the bottom still running would carry the list away from any later place: every
    // move of the list stops it first.
    function scrollToBottom(animated) {
        bottomAnimation.stop();
        forceLayout();
        const from = contentY;
        positionViewAtEnd();
        // Rows made for the new place replace estimated heights with real ones: place it again.
        forceLayout();
        positionViewAtEnd();
        if (!animated)
            return;
        const to = contentY;
        contentY = from;
        bottomAnimation.to = to;
        bottomAnimation.restart();
    }

    // The header and the footer are made by the view: they take their part of the list here. The
    // list's padding above and below lies inside them, where scrolling to either end counts it.
    function attachHeader(item) {
        if (!item)
            return;
        item.width = Qt.binding(() => list.rowWidth);
        item.topPadding = list.endPadding;
        item.status = Qt.binding(() => list.olderMessagesStatus);
        item.inView = Qt.binding(() => item.visible && item.y + item.height > list.contentY);
        item.atTop = Qt.binding(() => list.atYBeginning);
        item.loadOlderRequested.connect(list.olderMessagesRequested);
    }

    function attachFooter(item) {
        if (!item)
            return;
        item.width = Qt.binding(() => list.rowWidth);
        item.topPadding = Qt.binding(() => list.count > 0 ? list.spacing : 0);
        item.bottomPadding = list.endPadding;
        item.spacing = list.spacing;
        item.typing = Qt.binding(() => list.visitorTyping);
        item.displayContext = Qt.binding(() => list.displayContext);
        item.messages = list.model;
        item.messageCount = Qt.binding(() => list.count);
        // Like the typing indicator, a growing reply stays in sight when the agent was at the end.
        item.grew.connect(() => {
                if (!scroll.isScrolledAway())
                    Qt.callLater(list.scrollToBottom, false);
            });
    }

    // The lowest message row that shows, for the keyboard's first stop; the last row when none does.
    function lowestShownRow() {
        const row = indexAt(leftMargin + rowWidth / 2, contentY + height - endPadding - 1);
        return row >= 0 ? row : count - 1;
    }

    function stepKeyboard(step) {
        const row = scroll.stepKeyboard(step, lowestShownRow());
        if (row < 0)
            return;
        bottomAnimation.stop();
        positionViewAtIndex(row, ListView.Contain);
    }

    function keepPlace(row, messageId) {
        bottomAnimation.stop();
        forceLayout();
        positionViewAtIndex(row, ListView.Beginning);
        const item = itemAtIndex(row);
        if (item && placeBeforeInsert && placeBeforeInsert.id === messageId)
            contentY = item.y - placeBeforeInsert.offset;
        placeBeforeInsert = null;
    }

    objectName: "messageList"
    // One Tab stop for the whole timeline; the arrows go from message to message.
    activeFocusOnTab: true
    keyNavigationEnabled: false
    // Coming back to the list (from a menu, say) keeps the message the keyboard stood on while it
    // shows; otherwise the keyboard starts at the lowest message on screen.
    onActiveFocusChanged: {
        if (!activeFocus)
            return;
        const item = itemAtIndex(scroll.stepKeyboard(0, lowestShownRow()));
        if (!item || item.y + item.height <= contentY || item.y >= contentY + height) {
            scroll.clearKeyboard();
            stepKeyboard(0);
        }
    }
    Keys.onUpPressed: stepKeyboard(-1)
    Keys.onDownPressed: stepKeyboard(1)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
            const row = scroll.stepKeyboard(0, lowestShownRow());
            if (row >= 0)
                keyboardMenuRequested(row);
            event.accepted = true;
        }
    }
    // The typing indicator lengthens the foot of the list: keep it in sight when the agent was at
    // the newest message.
    onVisitorTypingChanged: () => {
        if (list.visitorTyping && !scroll.isScrolledAway())
            Qt.callLater(list.scrollToBottom, false);
    }
    onContentYChanged: standsAtEnd = isAtEnd()
    onContentHeightChanged: () => Qt.callLater(list.keepAtEnd)
    onHeightChanged: () => Qt.callLater(list.keepAtEnd)
    onHeaderItemChanged: attachHeader(headerItem)
    onFooterItemChanged: attachFooter(footerItem)
    clip: true
    // Paging through a long conversation would otherwise build and throw away a row, its text
    // document and its layouts for every message passed; a row that leaves the view is handed to
    // the next message that comes in, and lets go of what belonged to the last one.
    reuseItems: true
    spacing: 10
    leftMargin: 14
    rightMargin: 14
    // The content is as wide as a row, so that dividers centre on the rows.
    contentWidth: rowWidth
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    section.property: "day"
    section.criteria: ViewSection.FullString
    section.delegate: MessageDayDivider {
    }
    ScrollBar.vertical: ScrollBar {
        policy: ScrollBar.AlwaysOn
    }

    delegate: MessageRowChooser {
        rowWidth: list.rowWidth
        highlightedMessageId: list.highlightedMessageId
        keyboardMessageId: list.keyboardMessageId
        canReply: list.canReply
        replyIsInternal: list.replyIsInternal
        canFlag: list.canFlag
        onReplyRequested: messageId => list.replyRequested(messageId)
        onFlagToggleRequested: messageId => list.flagToggleRequested(messageId)
        onFlagNoteEditRequested: messageId => list.flagNoteEditRequested(messageId)
        canReport: list.canReport
        canDelete: list.canDelete
        displayContext: list.displayContext
        onReportRequested: (messageId, reason) => list.reportRequested(messageId, reason)
        onDeleteRequested: messageId => list.deleteRequested(messageId)
    }
    header: OlderMessagesHeader {
    }
    footer: MessageListFooter {
    }

    MessageScrollController {
        id: scroll

        model: list.model
        bottomAnchorVisible: !list.listFooter || (list.listFooter.y + list.listFooter.anchorY + 1 > list.contentY && list.listFooter.y + list.listFooter.anchorY < list.contentY + list.height)
        onScrollToBottomRequested: animated => list.scrollToBottom(animated)
        onRowsAboutToBeInsertedAbove: (row, messageId) => {
            list.forceLayout();
            const item = list.itemAtIndex(row);
            list.placeBeforeInsert = item ? {
                "id": messageId,
                "offset": item.y - list.contentY
            } : null;
        }
        onKeepPlaceRequested: (row, messageId) => list.keepPlace(row, messageId)
        onCentreOnRowRequested: row => {
            bottomAnimation.stop();
            list.forceLayout();
            list.positionViewAtIndex(row, ListView.Center);
        }
        onNoticeRaised: text => list.noticeRaised(text)
    }

    NumberAnimation {
        id: bottomAnimation

        target: list
        property: "contentY"
        duration: 250
        easing.type: Easing.OutCubic
    }
}
