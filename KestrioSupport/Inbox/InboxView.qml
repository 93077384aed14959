import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Inbox

// The inbox of the active account: the list column beside the detail column. Made anew for each
// account, so nothing of one account's screen reaches another's.
Item {
    id: view

    // What the detail column shows for the selected conversation; built anew for each selection.
    // Without one, the detail column keeps its placeholder.
    property Component conversationComponent: null
    readonly property InboxScreenModel screen: InboxScreenModel {
    }

    // The toolbar's settings button or the menu bar's Settings command.
    signal settingsRequested
    // The toolbar's flagged-messages button.
    signal savedMessagesRequested

    objectName: "inboxView"

    SplitView {
        id: columns

        anchors.fill: parent
        orientation: Qt.Horizontal
        // The split view lays its columns out left to right whatever the layout direction: mirrored,
        // the list column moves to the reading start on the right.
        function placeColumns() {
            const listIndex = mirrored ? 1 : 0;
            if (itemAt(listIndex) !== listColumn)
                moveItem(1 - listIndex, listIndex);
        }

        Component.onCompleted: placeColumns()
        onMirroredChanged: placeColumns()

        InboxListColumn {
            id: listColumn

            SplitView.minimumWidth: 320
            SplitView.preferredWidth: 375
            SplitView.maximumWidth: 440
            screen: view.screen
            onSettingsRequested: view.settingsRequested()
            onSavedMessagesRequested: view.savedMessagesRequested()
        }
        Loader {
            id: detail

            readonly property string conversationId: view.screen.selectedConversationId
            // A route opened again (from "Flagged") rebuilds the same conversation at its message.
            readonly property string routeKey: conversationId + "\n" + view.screen.selectedRouteSerial

            SplitView.fillWidth: true
            objectName: "inboxDetail"
            sourceComponent: conversationId !== "" && view.conversationComponent ? view.conversationComponent : placeholder
            // Another conversation gets a fresh screen, with none of the previous one's state.
            onRouteKeyChanged: {
                active = false;
                active = true;
            }
        }
    }
    Component {
        id: placeholder

        InboxSplitPlaceholder {
        }
    }
    BulkResolveAlerts {
        model: view.screen.bulkResolve
    }
    InboxCommands {
        onOpenSettingsRequested: view.settingsRequested()
        onRefreshRequested: view.screen.refresh()
        onMoveRequested: step => view.screen.move(step)
        onFindRequested: listColumn.focusSearch()
    }
}
