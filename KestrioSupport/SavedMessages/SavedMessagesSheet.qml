import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.SavedMessages
import Kestrio.Session

// "Flagged": the agent's follow-up list as a sheet. `present()` shows it with a fresh list on To do.
// A row chosen closes the sheet and is handed on through `messageChosen` only once the sheet has
// gone; "Done" closes it without a choice.
FormSheet {
    id: sheet

    property SavedMessagesViewModel model: null
    // The message chosen in the list, opened after the sheet has closed.
    property string chosenConversationId
    property string chosenMessageId

    signal messageChosen(string conversationId, string messageId)

    function present() {
        chosenConversationId = "";
        chosenMessageId = "";
        model?.destroy();
        model = listModel.createObject(sheet);
        filterBar.currentIndex = model.filterIndex;
        open();
    }

    objectName: "savedMessagesScreen"
    padding: 0
    onOpened: model?.appear()
    onClosed: {
        model?.disappear();
        const conversationId = chosenConversationId;
        const messageId = chosenMessageId;
        chosenConversationId = "";
        chosenMessageId = "";
        if (conversationId !== "")
            messageChosen(conversationId, messageId);
    }

    Component {
        id: listModel

        SavedMessagesViewModel {
            session: AppSession
        }
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8

            Label {
                Layout.fillWidth: true
                //% "Flagged"
                text: qsTrId("Flagged")
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Button {
                objectName: "savedMessagesDoneButton"
                flat: true
                text: qsTrId("Done")
                onClicked: sheet.close()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: filterBar

            objectName: "savedStatusFilter"
            Layout.fillWidth: true
            Layout.margins: 8
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            //% "Status"
            Accessible.name: qsTrId("Status")

            TabButton {
                //% "To do"
                text: qsTrId("To do")
                onClicked: sheet.model?.selectFilter(0)
            }
            TabButton {
                text: qsTrId("Done")
                onClicked: sheet.model?.selectFilter(1)
            }
            TabButton {
                //% "All"
                text: qsTrId("All")
                onClicked: sheet.model?.selectFilter(2)
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "savedMessagesLoading"
                anchors.centerIn: parent
                running: sheet.model !== null && sheet.model.isLoadingFirstPage
                visible: running
            }
            ColumnLayout {
                objectName: "savedMessagesEmpty"
                anchors.centerIn: parent
                width: parent.width - 64
                visible: sheet.model !== null && !sheet.model.isLoadingFirstPage && sheet.model.count === 0
                spacing: 12

                SymbolImage {
                    Layout.alignment: Qt.AlignHCenter
                    symbol: "star"
                    size: 40
                    color: Theme.secondaryInk
                }
                Label {
                    objectName: "savedMessagesEmptyText"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    color: Theme.secondaryInk
                    text: sheet.model ? sheet.model.emptyText : ""
                }
                Button {
                    objectName: "reloadFlaggedButton"
                    Layout.alignment: Qt.AlignHCenter
                    visible: sheet.model !== null && sheet.model.errorMessage !== ""
                    //% "Reload"
                    text: qsTrId("Reload")
                    onClicked: sheet.model.reload()
                }
                Button {
                    objectName: "showAllFlaggedButton"
                    Layout.alignment: Qt.AlignHCenter
                    visible: sheet.model !== null && sheet.model.errorMessage === "" && sheet.model.filterIndex !== 2
                    //% "Show all"
                    text: qsTrId("Show all")
                    onClicked: {
                        filterBar.currentIndex = 2;
                        sheet.model.selectFilter(2);
                    }
                }
            }
            ListView {
                id: list

                objectName: "savedMessagesList"
                anchors.fill: parent
                clip: true
                visible: sheet.model !== null && !sheet.model.isLoadingFirstPage && sheet.model.count > 0
                model: sheet.model
                keyNavigationEnabled: true
                // The delegate is a component of its own; qmllint 6.4 cannot see this file's ids from it.
                // qmllint disable unqualified
                delegate: SavedMessageRow {
                    required property string conversationId
                    required property string messageId

                    Component.onCompleted: sheet.model.rowAppeared(index)
                    onActivated: {
                        sheet.chosenConversationId = conversationId;
                        sheet.chosenMessageId = messageId;
                        sheet.close();
                    }
                    onToggleDoneRequested: sheet.model.toggleDone(index)
                    onNoteEditRequested: noteEditor.present(sheet.model, savedId)
                }
                footer: Item {
                    width: list.width
                    height: sheet.model && sheet.model.isLoadingMore ? 48 : 0

                    BusyIndicator {
                        anchors.centerIn: parent
                        running: parent.height > 0
                        visible: running
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
    AlertDialog {
        objectName: "savedMessagesAlert"
        visible: sheet.model !== null && sheet.model.errorMessage !== "" && sheet.model.count > 0 && sheet.visible
        //% "Something went wrong"
        title: qsTrId("Something went wrong")
        message: sheet.model ? sheet.model.errorMessage : ""
        //: Generic OK button
        //% "OK"
        buttonLabel: qsTrId("common.ok")
        onDismissed: sheet.model?.dismissError()
    }
    SavedNoteEditorSheet {
        id: noteEditor
    }
}
