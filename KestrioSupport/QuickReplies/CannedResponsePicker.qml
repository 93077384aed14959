import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.QuickReplies

// Every quick reply of the workspace in a sheet, searched by shortcut, title or text. A click, or
// Return on the row the arrows stand on, reports the reply through `picked`; the composer inserts
// it and closes the sheet. It opens with the keys in the search field; Down (or Tab) goes on to
// the rows, Up from the first row back to the search. Dragging the list past its top, Retry and
// Ctrl+R ask the server again.
FormSheet {
    id: sheet

    required property CannedResponseStore store

    signal picked(string responseId)

    objectName: "cannedResponsePicker"
    padding: 0
    onAboutToShow: {
        searchField.text = "";
        list.currentIndex = 0;
        picker.appear();
    }
    onOpened: searchField.forceActiveFocus()
    onClosed: picker.disappear()

    QuickReplyPicker {
        id: picker

        store: sheet.store
    }

    CannedResponseResults {
        id: pickerResults

        store: sheet.store
        query: searchField.text
    }

    header: ToolBar {
        ColumnLayout {
            anchors.fill: parent
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8

                Button {
                    objectName: "cannedResponsePickerCancel"
                    flat: true
                    //: Generic cancel button
                    //% "Cancel"
                    text: qsTrId("common.cancel")
                    onClicked: sheet.close()
                }

                Label {
                    Layout.fillWidth: true
                    //: Title of the quick replies picker sheet
                    //% "Quick replies"
                    text: qsTrId("composer.quickReplies.title")
                    textFormat: Text.PlainText
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                }

                // Balances the Cancel button so that the title sits in the middle.
                Item {
                    implicitWidth: 72
                }
            }

            TextField {
                id: searchField

                objectName: "cannedResponseSearchField"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.bottomMargin: 8
                //: Search field placeholder in the quick replies picker
                //% "Search shortcut, title or text"
                placeholderText: qsTrId("composer.quickReplies.searchPrompt")
                Accessible.name: placeholderText
                focus: true
                Keys.onDownPressed: {
                    if (list.visible && list.count > 0)
                        list.forceActiveFocus(Qt.TabFocusReason);
                }
            }
        }
    }

    QuickReplyStateView {
        anchors.centerIn: parent
        width: parent.width - 64
        visible: pickerResults.content !== CannedResponseResults.Rows && pickerResults.content !== CannedResponseResults.NoMatch
        compact: false
        results: pickerResults
        onRetryRequested: picker.refresh()
    }

    ListView {
        id: list

        function pickCurrent() {
            const row = list.currentItem as ItemDelegate;
            if (visible && row)
                row.clicked();
        }

        objectName: "cannedResponsePickerList"
        anchors.fill: parent
        visible: pickerResults.content === CannedResponseResults.Rows || pickerResults.content === CannedResponseResults.NoMatch
        clip: true
        model: pickerResults.rows
        activeFocusOnTab: true
        // The arrows move through the rows; the search text ranks them anew from the best.
        keyNavigationEnabled: true
        onCountChanged: currentIndex = 0
        Keys.onReturnPressed: pickCurrent()
        Keys.onEnterPressed: pickCurrent()
        Keys.onSpacePressed: pickCurrent()
        Keys.onUpPressed: event => {
            if (currentIndex > 0) {
                event.accepted = false;
                return;
            }
            searchField.forceActiveFocus(Qt.BacktabFocusReason);
        }
        onDragEnded: {
            // Pulled down past the top: the desktop's pull to refresh.
            if (contentY < originY - 60)
                picker.refresh();
        }

        // The header and the delegate are components of their own; the linter of Qt 6.4 cannot see
        // the ids outside them.
        // qmllint disable unqualified
        header: Label {
            objectName: "cannedResponsePickerNoMatch"
            width: ListView.view.width
            height: visible ? implicitHeight : 0
            visible: pickerResults.content === CannedResponseResults.NoMatch
            padding: 16
            text: pickerResults.noMatchText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            opacity: 0.7
        }

        delegate: ItemDelegate {
            id: pickable

            required property string responseId
            required property string shortcut
            required property string title
            required property string content
            required property string accessibleName

            objectName: "cannedResponse_" + responseId
            width: ListView.view.width
            leftPadding: 16
            rightPadding: 16
            topPadding: 10
            bottomPadding: 10
            Accessible.name: accessibleName
            Accessible.selected: ListView.isCurrentItem
            // The row the arrows stand on, while the keys are in the list.
            highlighted: ListView.isCurrentItem && ListView.view.activeFocus
            onClicked: sheet.picked(responseId)

            contentItem: CannedResponseRow {
                shortcut: pickable.shortcut
                title: pickable.title
                content: pickable.content
                contentLines: 3
            }
        }
        // qmllint enable unqualified
    }
}
