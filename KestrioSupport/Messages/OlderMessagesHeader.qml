import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Messages

// The top of the message list: the state of the older history (loading, its beginning, or a
// failure with Retry), and the trigger that asks for the page before the oldest message when the
// header comes into view. It never asks at once when a conversation opens: either 0.7 s after the
// list is first shown if it is still in view (a short conversation), or the first time it comes
// back after leaving the view. Once a load has ended with the header still in view, reaching the
// list's top again asks again. The list may exist hidden while its first messages load: the wait
// counts only while the header is shown, so it cannot run out before there is anything to page.
Item {
    id: header

    //! "hidden", "more", "loading", "beginning" or "failed".
    property string status: "hidden"
    //! Whether the header is shown and its bottom edge lies below the top of the list's viewport.
    property bool inView: false
    //! Room above the content, part of the header.
    property real topPadding: 0
    // Whether the header counted as in view the last time that changed, and whether its coming
    // into view may ask for a page.
    property bool seen: false
    property bool armed: false
    //! Whether the list stands at its very top.
    property bool atTop: false
    // Whether a page was asked for since the header came into view or the state last changed.
    property bool asked: false

    signal loadOlderRequested(bool retry)

    function ask() {
        if (asked)
            return;
        asked = true;
        loadOlderRequested(false);
    }

    function noteInView() {
        if (inView === seen)
            return;
        seen = inView;
        if (seen && armed) {
            ask();
        } else if (!seen) {
            armed = true;
            asked = false;
        }
    }

    function noteAtTop() {
        if (atTop && seen && armed && status === "more")
            ask();
    }

    implicitWidth: content.implicitWidth
    implicitHeight: topPadding + (status === "hidden" ? 1 : Math.max(28, content.implicitHeight))
    // Judged once the list has laid itself out, not at the passing states of a layout.
    onInViewChanged: () => Qt.callLater(header.noteInView)
    onAtTopChanged: () => Qt.callLater(header.noteAtTop)
    onStatusChanged: asked = false
    Component.onCompleted: () => Qt.callLater(header.noteInView)

    ViewTimer {
        interval: 700
        running: header.visible && !header.armed
        onTriggered: {
            if (header.armed)
                return;
            header.armed = true;
            if (header.seen)
                header.ask();
        }
    }

    Item {
        id: content

        anchors.fill: parent
        anchors.topMargin: header.topPadding
        implicitWidth: failedRow.visible ? failedRow.implicitWidth : beginning.implicitWidth
        implicitHeight: failedRow.visible ? failedRow.implicitHeight : (beginning.visible ? beginning.implicitHeight + 8 : busy.implicitHeight)

        BusyIndicator {
            id: busy

            anchors.centerIn: parent
            width: 20
            height: 20
            visible: header.status === "more" || header.status === "loading"
            running: visible
            //: Shown while older messages load
            //% "Loading earlier messages"
            Accessible.name: qsTrId("conversation.history.loading")
        }
        Label {
            id: beginning

            objectName: "beginningOfConversationLabel"
            anchors.centerIn: parent
            visible: header.status === "beginning"
            //: Marker at the top of a conversation when there are no older messages
            //% "Beginning of conversation"
            text: qsTrId("conversation.history.beginning")
            font.pixelSize: 12
            color: palette.placeholderText
        }
        RowLayout {
            id: failedRow

            anchors.centerIn: parent
            visible: header.status === "failed"
            spacing: 8

            Label {
                //: Older messages failed to load
                //% "Couldn't load earlier messages."
                text: qsTrId("conversation.history.failed")
                font.pixelSize: 12
                color: palette.placeholderText
            }
            Button {
                objectName: "olderMessagesRetryButton"
                flat: true
                //: Generic retry button
                //% "Retry"
                text: qsTrId("common.retry")
                font.pixelSize: 12
                font.weight: Font.DemiBold
                onClicked: header.loadOlderRequested(true)
            }
        }
    }
}
