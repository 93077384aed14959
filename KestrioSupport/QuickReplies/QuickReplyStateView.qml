import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.QuickReplies

// What a quick-reply list shows instead of its rows: loading, the failure with Retry, the empty
// workspace or the no-match line. Compact inline; centred in the picker.
ColumnLayout {
    id: root

    required property CannedResponseResults results
    property bool compact: true

    signal retryRequested

    spacing: compact ? 2 : 10

    RowLayout {
        Layout.alignment: root.compact ? Qt.AlignLeft : Qt.AlignHCenter
        visible: root.results.content === CannedResponseResults.Loading
        spacing: 8

        BusyIndicator {
            implicitWidth: 18
            implicitHeight: 18
            running: parent.visible
        }

        Label {
            objectName: "quickRepliesLoading"
            //: Shown while quick replies are loading
            //% "Loading quick replies…"
            text: qsTrId("composer.quickReplies.loading")
            textFormat: Text.PlainText
            opacity: 0.7
        }
    }

    Label {
        objectName: "quickRepliesEmptySymbol"
        Layout.alignment: Qt.AlignHCenter
        visible: !root.compact && root.results.content === CannedResponseResults.Empty
        text: "\uD83D\uDCAC"
        textFormat: Text.PlainText
        font.pixelSize: 34
        opacity: 0.6
        Accessible.ignored: true
    }

    Label {
        objectName: "quickRepliesEmptyTitle"
        Layout.alignment: root.compact ? Qt.AlignLeft : Qt.AlignHCenter
        visible: root.results.content === CannedResponseResults.Empty
        //: Empty state title: the workspace has no quick replies
        //% "No quick replies yet"
        text: qsTrId("composer.quickReplies.emptyTitle")
        textFormat: Text.PlainText
        font.weight: Font.DemiBold
    }

    Label {
        objectName: "quickRepliesEmptyMessage"
        Layout.fillWidth: true
        visible: root.results.content === CannedResponseResults.Empty
        //: Empty state message for quick replies. Do not mention the web dashboard.
        //% "Ask your workspace admin to add quick replies."
        text: qsTrId("composer.quickReplies.emptyMessage")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: root.compact ? Text.AlignLeft : Text.AlignHCenter
        font.pixelSize: 11
        opacity: 0.7
    }

    // Inline the heading and the store's message share one line, with Retry at its end; in the
    // picker they stack.
    GridLayout {
        Layout.fillWidth: true
        visible: root.results.content === CannedResponseResults.Failed
        columns: root.compact ? 3 : 1
        columnSpacing: 8
        rowSpacing: 6

        Label {
            objectName: "quickRepliesLoadFailed"
            Layout.fillWidth: true
            //: Quick replies failed to load
            //% "Couldn’t load quick replies."
            text: qsTrId("composer.quickReplies.loadFailed") + (root.compact ? " " + (root.results.store ? root.results.store.failureMessage : "") : "")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: root.compact ? Text.AlignLeft : Text.AlignHCenter
            font.weight: root.compact ? Font.Normal : Font.DemiBold
            opacity: root.compact ? 0.7 : 1
        }

        Label {
            objectName: "quickRepliesFailureMessage"
            Layout.fillWidth: true
            visible: !root.compact
            text: root.results.store ? root.results.store.failureMessage : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            opacity: 0.7
        }

        Button {
            objectName: "quickRepliesRetryButton"
            Layout.alignment: root.compact ? Qt.AlignRight : Qt.AlignHCenter
            flat: root.compact
            // Not before the server's wait is over: the failure counts it down.
            enabled: !root.results.store || root.results.store.canRetry
            //: Generic retry button
            //% "Retry"
            text: qsTrId("common.retry")
            onClicked: root.retryRequested()
        }
    }

    Label {
        objectName: "quickRepliesNoMatch"
        Layout.fillWidth: true
        visible: root.results.content === CannedResponseResults.NoMatch
        text: root.results.noMatchText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        opacity: 0.7
    }
}
