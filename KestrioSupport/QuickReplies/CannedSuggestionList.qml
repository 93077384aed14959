import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.QuickReplies

// The quick replies matching the "/" shortcut being typed, at most eight, best first; a click puts
// one into the draft. The keys stay in the text field, which hands Up, Down and Return here: the
// chosen row (the best match at first) is drawn highlighted. It loads nothing itself: the
// composer does, and owns the retry.
Rectangle {
    id: root

    required property CannedResponseResults results
    //! Whether rows show, so that Up, Down and Return have something to act on.
    readonly property bool hasRows: results.content === CannedResponseResults.Rows && list.count > 0

    signal picked(string responseId)
    signal retryRequested

    // Up and Down: the chosen row moves, no further than either end.
    function moveChoice(step: int) {
        if (!hasRows)
            return;
        list.currentIndex = Math.max(0, Math.min(list.count - 1, list.currentIndex + step));
        list.positionViewAtIndex(list.currentIndex, ListView.Contain);
    }

    // Return: the chosen row goes into the draft.
    function pickChoice() {
        const row = list.currentItem as ItemDelegate;
        if (hasRows && row)
            row.clicked();
    }

    objectName: "cannedSuggestionList"
    implicitHeight: column.implicitHeight
    radius: 14
    color: palette.alternateBase
    border.width: 1
    border.color: Qt.rgba(Theme.primaryInk.r, Theme.primaryInk.g, Theme.primaryInk.b, 0.08)

    // Rows matched anew: the choice goes back to the best.
    Connections {
        function onRefiltered() {
            list.currentIndex = 0;
        }

        target: root.results
    }

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        // Only over rows: above a failure or an empty list there is nothing to insert.
        Label {
            objectName: "cannedSuggestionHeader"
            Layout.fillWidth: true
            visible: list.visible
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 8
            Layout.bottomMargin: 4
            //: Header above inline quick reply suggestions while typing /shortcut
            //% "Quick replies — click to insert"
            text: qsTrId("composer.quickReplies.inlineHeader")
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.DemiBold
            opacity: 0.7
        }

        QuickReplyStateView {
            Layout.fillWidth: true
            Layout.margins: 12
            visible: root.results.content !== CannedResponseResults.Rows
            results: root.results
            onRetryRequested: root.retryRequested()
        }

        ListView {
            id: list

            objectName: "cannedSuggestionRows"
            Layout.fillWidth: true
            // As tall as its rows, up to 220; a longer list scrolls.
            Layout.preferredHeight: Math.min(contentHeight, 220)
            visible: root.results.content === CannedResponseResults.Rows
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.results.rows

            ScrollBar.vertical: ScrollBar {
                policy: list.contentHeight > list.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }

            // The delegate is a component of its own; the linter of Qt 6.4 cannot see the ids outside it.
            // qmllint disable unqualified
            delegate: ItemDelegate {
                id: suggestion

                required property int index
                required property string responseId
                required property string shortcut
                required property string title
                required property string content
                required property string accessibleName

                objectName: "cannedSuggestion_" + responseId
                width: ListView.view.width
                leftPadding: 12
                rightPadding: 12
                topPadding: 8
                bottomPadding: 8
                Accessible.name: accessibleName
                Accessible.selected: ListView.isCurrentItem
                highlighted: ListView.isCurrentItem
                onClicked: root.picked(responseId)

                contentItem: CannedResponseRow {
                    shortcut: suggestion.shortcut
                    title: suggestion.title
                    content: suggestion.content
                    contentLines: 1
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: 12
                    height: 1
                    visible: suggestion.index < list.count - 1
                    color: palette.mid
                }
            }
            // qmllint enable unqualified
        }
    }
}
