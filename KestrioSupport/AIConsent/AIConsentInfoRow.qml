import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// One explanation of the AI consent: its symbol, an optional title and the text. A screen reader
// reads the row as one sentence.
RowLayout {
    id: row

    // The symbol's name in the icon table (SymbolIcons).
    required property string symbol
    property string title
    required property string text

    spacing: 14
    Accessible.role: Accessible.StaticText
    Accessible.name: title !== "" ? title + ", " + text : text

    Item {
        Layout.alignment: Qt.AlignTop
        implicitWidth: 24
        implicitHeight: icon.implicitHeight

        SymbolImage {
            id: icon

            anchors.horizontalCenter: parent.horizontalCenter
            symbol: row.symbol
            color: Theme.primaryInk
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 3

        Label {
            Layout.fillWidth: true
            visible: row.title !== ""
            text: row.title
            wrapMode: Text.Wrap
            font.pixelSize: 13 * TextScale.factor
            font.weight: Font.DemiBold
            Accessible.ignored: true
        }
        Label {
            Layout.fillWidth: true
            text: row.text
            wrapMode: Text.Wrap
            color: Theme.secondaryInk
            font.pixelSize: 13 * TextScale.factor
            Accessible.ignored: true
        }
    }
}
