import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.Inbox
import Kestrio.Session

// The inbox's list column: title and toolbar, search field, filter bar, the notice of a failed
// load, then the first-page spinner, the conversations or the empty state.
ColumnLayout {
    id: column

    required property InboxScreenModel screen
    readonly property InboxViewModel inbox: screen.inbox
    readonly property bool showsList: !inbox.isLoadingFirstPage && list.count > 0

    signal settingsRequested
    signal savedMessagesRequested

    // At the pointer for a click; under the row's title for the keyboard.
    function openRowMenu(row: ConversationRow, fromKeyboard: bool) {
        const menu = rowMenuComponent.createObject(column, {
                "screen": column.screen,
                "conversationId": row.conversationId,
                "isPinned": row.isPinned,
                "canResolve": row.canResolve
            }) as ConversationRowMenu;
        menu.closed.connect(menu.destroy);
        if (fromKeyboard)
            menu.popup(row, row.leftPadding, row.height / 2);
        else
            menu.popup();
    }

    function pageWhenTheEndIsNear() {
        const bottom = Math.min(list.contentY + list.height, list.originY + list.contentHeight) - 1;
        const row = list.itemAt(list.width / 2, bottom) as ConversationRow;
        if (row)
            column.screen.loadMore(row.conversationId);
    }

    // Brings the row into view with the least scrolling, gliding there rather than jumping. The
    // row becomes the list's current item too, so that it holds the list's focus for screen readers.
    function showRow(row: int) {
        const from = list.contentY;
        list.currentIndex = row;
        if (row < 0)
            return;
        list.positionViewAtIndex(row, ListView.Contain);
        const to = list.contentY;
        if (Math.abs(to - from) < 0.5)
            return;
        scrollToRow.stop();
        list.contentY = from;
        scrollToRow.from = from;
        scrollToRow.to = to;
        scrollToRow.start();
    }

    function focusSearch() {
        searchField.forceActiveFocus();
        searchField.selectAll();
    }

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 8
        Layout.topMargin: 8
        spacing: 4

        // With accounts on several servers, the line under the title says which one this is.
        ColumnLayout {
            objectName: "inboxServerTitle"
            Layout.fillWidth: true
            spacing: 1
            Accessible.role: Accessible.StaticText
            Accessible.name: serverTitle.detail === "" ? title.text : title.text + ", " + serverTitle.detail

            InboxServerTitle {
                id: serverTitle

                session: AppSession
            }
            Label {
                id: title

                Layout.fillWidth: true
                objectName: "inboxTitle"
                //% "Inbox"
                text: qsTrId("Inbox")
                font.pixelSize: 15 * TextScale.factor
                font.bold: true
            }
            Label {
                objectName: "inboxServerTitleDetail"
                Layout.fillWidth: true
                visible: serverTitle.detail !== ""
                text: serverTitle.detail
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 11 * TextScale.factor
                color: palette.placeholderText
            }
        }
        MenuToolButton {
            objectName: "inboxFilterMenu"
            // A filter in force shows in the accent colour.
            symbol: column.screen.filterIsDefault ? "line.3.horizontal.decrease.circle" : "line.3.horizontal.decrease.circle.fill"
            icon.color: column.screen.filterIsDefault ? Theme.primaryInk : Theme.blueAccent
            //% "Assigned to"
            text: qsTrId("Assigned to")
            // The menu is a component of its own; the linter of Qt 6.4 cannot see the column's ids there.
            // qmllint disable unqualified
            menu: Component {
                Menu {
                    MenuItem {
                        objectName: "assignmentMenuItem.0"
                        checkable: true
                        checked: column.screen.assignment === 0
                        text: column.screen.assignmentLabels[0]
                        onTriggered: column.screen.assignment = 0
                    }
                    MenuItem {
                        objectName: "assignmentMenuItem.1"
                        checkable: true
                        checked: column.screen.assignment === 1
                        text: column.screen.assignmentLabels[1]
                        onTriggered: column.screen.assignment = 1
                    }
                    MenuItem {
                        objectName: "assignmentMenuItem.2"
                        checkable: true
                        checked: column.screen.assignment === 2
                        text: column.screen.assignmentLabels[2]
                        onTriggered: column.screen.assignment = 2
                    }
                    MenuSeparator {
                        visible: !column.screen.filterIsDefault
                    }
                    PlainMenuItem {
                        objectName: "clearFiltersMenuItem"
                        symbol: "xmark.circle"
                        visible: !column.screen.filterIsDefault
                        height: visible ? implicitHeight : 0
                        //% "Clear filters"
                        text: qsTrId("Clear filters")
                        onTriggered: column.screen.clearFilters()
                    }
                }
            }
            // qmllint enable unqualified
        }
        // The flagged messages.
        SymbolToolButton {
            objectName: "savedMessagesButton"
            symbol: "star"
            //% "Flagged"
            text: qsTrId("Flagged")
            onClicked: column.savedMessagesRequested()
        }
        InboxMoreMenu {
            model: column.screen.bulkResolve
        }
        SymbolToolButton {
            objectName: "settingsButton"
            symbol: "person.crop.circle"
            //% "Settings"
            text: qsTrId("Settings")
            onClicked: column.settingsRequested()
        }
    }
    TextField {
        id: searchField

        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 4
        Layout.bottomMargin: 6
        objectName: "inboxSearchField"
        //% "Search name, email, or message"
        placeholderText: qsTrId("Search name, email, or message")
        // The placeholder is not read out: the field says what it is for by name.
        Accessible.name: placeholderText
        text: column.screen.searchText
        font.pixelSize: 13 * TextScale.factor
        onTextEdited: column.screen.searchText = text
    }
    InboxFilterBar {
        Layout.fillWidth: true
        screen: column.screen
    }
    NoticeBar {
        Layout.fillWidth: true
        objectName: "inboxLoadErrorBanner"
        visible: column.inbox.loadError !== "" && list.count > 0 && !column.inbox.isLoadingFirstPage
        text: column.inbox.loadError
        tone: NoticeBar.Warning
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        onDismissRequested: column.inbox.loadError = ""
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        BusyIndicator {
            objectName: "inboxFirstPageSpinner"
            anchors.centerIn: parent
            visible: column.inbox.isLoadingFirstPage
            running: visible
        }
        ListView {
            id: list

            anchors.fill: parent
            objectName: "inboxList"
            visible: column.showsList
            clip: true
            model: column.screen.conversations
            reuseItems: true
            boundsBehavior: Flickable.StopAtBounds
            // The row at the foot of the view lets the view model decide whether to page on: rows
            // the view only builds ahead of time (its cache) must not fetch a page nobody scrolled to.
            onContentYChanged: column.pageWhenTheEndIsNear()
            onHeightChanged: column.pageWhenTheEndIsNear()
            onCountChanged: column.pageWhenTheEndIsNear()
            // One Tab stop for the whole list: the arrows move the selection, and the menu key (or
            // Shift+F10) opens the selected row's menu.
            activeFocusOnTab: true
            keyNavigationEnabled: false
            Keys.onUpPressed: column.screen.move(-1)
            Keys.onDownPressed: column.screen.move(1)
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
                    const row = list.itemAtIndex(column.screen.rowOf(column.screen.shownConversationId)) as ConversationRow;
                    if (row)
                        column.openRowMenu(row, true);
                    event.accepted = true;
                }
            }
            section.property: column.screen.hasPinnedRows ? "isPinned" : ""
            section.delegate: PinnedSectionHeader {
                required property string section

                width: ListView.view.width
                kind: section === "true" ? "pinned" : "others"
            }
            // The delegate is a component of its own; qmllint 6.4 cannot see the column's ids from it.
            // qmllint disable unqualified
            delegate: ConversationRow {
                id: delegateRow

                width: ListView.view.width
                // The conversation the detail column shows, also one opened over the selected one.
                selected: column.screen.shownConversationId === delegateRow.conversationId
                keyboardFocused: selected && list.activeFocus
                pinsSupported: column.screen.pinsSupported
                onOpenRequested: {
                    column.screen.selectedConversationId = delegateRow.conversationId;
                    list.forceActiveFocus();
                }
                onPinToggled: column.screen.togglePin(delegateRow.conversationId)
                onResolveRequested: column.screen.resolve(delegateRow.conversationId)
                onContextMenuRequested: column.openRowMenu(delegateRow, false)
                ListView.onPooled: delegateRow.swipe.close()
            }
            footer: Column {
                width: ListView.view.width

                // With every loaded row pinned, the others' section stands empty under its header.
                PinnedSectionHeader {
                    width: parent.width
                    visible: column.screen.everyRowPinned
                    kind: "others"
                }
                Item {
                    width: parent.width
                    height: column.inbox.isLoadingMore ? moreSpinner.implicitHeight + 16 : 0

                    BusyIndicator {
                        id: moreSpinner

                        anchors.centerIn: parent
                        visible: column.inbox.isLoadingMore
                        running: visible
                    }
                }
            }
            // qmllint enable unqualified
            ScrollBar.vertical: ScrollBar {
            }

            NumberAnimation {
                id: scrollToRow

                target: list
                property: "contentY"
                duration: 150
                easing.type: Easing.InOutQuad
            }
        }
        InboxEmptyState {
            anchors.fill: parent
            visible: !column.inbox.isLoadingFirstPage && list.count === 0
            screen: column.screen
        }
    }
    Connections {
        // A conversation shown from elsewhere (menu bar, a notification, a visitor's history) comes
        // into view.
        function onShownConversationIdChanged() {
            column.showRow(column.screen.rowOf(column.screen.shownConversationId));
        }

        target: column.screen
    }
    Component {
        id: rowMenuComponent

        ConversationRowMenu {
        }
    }
    // The alert of a failed row action stands over the list only. Hidden with the list, it is
    // destroyed unanswered, so its message waits for the list to come back.
    Loader {
        active: column.showsList && column.inbox.errorMessage !== ""
        sourceComponent: errorAlert
    }
    // The alert is a component of its own; qmllint 6.4 cannot see the column's ids from it.
    // qmllint disable unqualified
    Component {
        id: errorAlert

        Item {
            AlertDialog {
                objectName: "inboxErrorAlert"
                visible: true
                //% "Something went wrong"
                title: qsTrId("Something went wrong")
                message: column.inbox.errorMessage
                //% "OK"
                buttonLabel: qsTrId("common.ok")
                onDismissed: column.inbox.errorMessage = ""
            }
        }
    }
    // qmllint enable unqualified
}
