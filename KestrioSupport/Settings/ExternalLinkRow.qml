import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// A row that opens a web page outside the app: its symbol and title, and the mark of a page that
// opens elsewhere. Tab reaches it, and Return or Space opens the page.
ItemDelegate {
    id: row

    // The symbol's name in the icon table (SymbolIcons), before the title.
    required property string symbol
    required property url url

    Layout.fillWidth: true
    leftPadding: 16
    rightPadding: 16
    focusPolicy: Qt.StrongFocus
    onClicked: AppLinks.openExternalLink(row.url)

    contentItem: RowLayout {
        spacing: 8

        SymbolImage {
            symbol: row.symbol
        }
        Label {
            Layout.fillWidth: true
            text: row.text
            color: Theme.primaryInk
            elide: Text.ElideRight
        }
        SymbolImage {
            symbol: "arrow.up.right.square"
            size: 12 * TextScale.factor
            color: Theme.secondaryInk
        }
    }

    DelegateFocusFrame {
        control: row
    }
}
