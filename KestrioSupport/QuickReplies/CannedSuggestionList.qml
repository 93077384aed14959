import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.QuickReplies

// The quick replies matching the "/" shortcut being typed, at most eight, best first; a click puts
// one into the draft. It loads nothing itself: the composer does, and owns the retry.
Rectangle {
    id: root

    required property CannedResponseResults results

    signal picked(string responseId)
    signal retryRequested

    objectName: "cannedSuggestionList"
    implicitHeight: column.implicitHeight
    radius: 14
    color: palette.alternateBase
    border.width: 1
    border.color: Qt.rgba(Theme.primaryInk.r, Theme.primaryInk.g, Theme.primaryInk.b, 0.08)

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        Label {
            Layout.fillWidth: true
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
        // Only over rows: above a failure or an empty list there is nothing to insert.
            // As tall as its rows, up to 220; a longer list scrolls.
            objectName: "cannedSuggestionHeader"
            Layout.preferredHeight: Math.min(contentHeight, 220)
            visible: list.visible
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
