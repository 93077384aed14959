import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// A row that leads to another page of the settings: its symbol and title, an optional value, and a
// chevron. Delegates take no keyboard focus of their own; a settings row must, so that Tab reaches
// it and Return or Space opens its page.
ItemDelegate {
    id: row

    // The symbol's name in the icon table (SymbolIcons), before the title.
    required property string symbol
    property string value
    // The value's identifier, for a value that tests read.
    property string valueName
    property color titleColor: palette.text

    Layout.fillWidth: true
    leftPadding: 16
    rightPadding: 16
    focusPolicy: Qt.StrongFocus
    Accessible.name: value !== "" ? text + ", " + value : text

    contentItem: RowLayout {
        spacing: 8

        SymbolImage {
            symbol: row.symbol
            color: row.titleColor
        }
        Label {
            Layout.fillWidth: true
            text: row.text
            color: row.titleColor
            elide: Text.ElideRight
        }
        Label {
            objectName: row.valueName
            visible: row.value !== ""
            text: row.value
            textFormat: Text.PlainText
            color: palette.placeholderText
        }
        SymbolImage {
            symbol: "chevron.right"
            size: 12 * TextScale.factor
            color: Theme.secondaryInk
            mirror: row.mirrored
        }
    }

    DelegateFocusFrame {
        control: row
    }
}
