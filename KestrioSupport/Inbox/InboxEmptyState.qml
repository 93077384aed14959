import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Inbox

// The list column without rows: nothing yet, nothing for the filters in force, or a failed load.
Item {
    id: empty

    required property InboxScreenModel screen
    readonly property bool filtered: !screen.filterIsDefault
    readonly property string loadError: screen.inbox.loadError

    Column {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 12

        SymbolImage {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: empty.filtered ? "line.3.horizontal.decrease.circle" : "tray"
            size: 40 * TextScale.factor
            color: Theme.secondaryInk
        }
        Text {
            //: Inbox empty state
            //% "No conversations yet"
            readonly property string emptyText: qsTrId("inbox.empty")
            //: Inbox empty state with filters applied
            //% "No conversations match these filters"
            readonly property string filteredText: qsTrId("inbox.emptyFiltered")

            objectName: "inboxEmptyText"
            width: parent.width
            text: empty.loadError !== "" ? empty.loadError : empty.filtered ? filteredText : emptyText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: palette.placeholderText
            font.pixelSize: 12 * TextScale.factor
        }
        Button {
            readonly property bool clears: empty.filtered && empty.loadError === ""
            //% "Clear filters"
            readonly property string clearText: qsTrId("Clear filters")
            //% "Reload"
            readonly property string reloadText: qsTrId("Reload")

            anchors.horizontalCenter: parent.horizontalCenter
            objectName: clears ? "clearFiltersButton" : "inboxReloadButton"
            text: clears ? clearText : reloadText
            onClicked: clears ? empty.screen.clearFilters() : empty.screen.refresh()
        }
    }
}
