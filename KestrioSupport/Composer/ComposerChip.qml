import QtQuick
import QtQuick.Controls
import Kestrio.Controls

// A small rounded button above the composer: its symbol, and its title while the row has room.
// The title stays its spoken name when only the symbol shows.
Button {
    id: chip

    // The symbol's name in the icon table (SymbolIcons).
    property string symbol
    property bool showsTitle: true
    property color tint: "transparent"
    readonly property color ink: chip.tint.a > 0 ? chip.tint : Theme.primaryInk
    // As high as the title's letters.
    readonly property real symbolSize: Math.round(titleMetrics.height)
    // The width with the title shown, so the row can tell whether titles fit.
    readonly property real titledWidth: symbolSize + spacing + titleMetrics.advanceWidth + leftPadding + rightPadding + 6

    // Clicking leaves the keyboard focus in the text; Tab still reaches the chip.
    focusPolicy: Qt.TabFocus
    leftPadding: 10
    rightPadding: 10
    topPadding: 4
    bottomPadding: 4
    spacing: 5
    Accessible.name: text

    TextMetrics {
        id: titleMetrics

        text: chip.text
        font: chip.font
    }

    contentItem: Row {
        spacing: chip.spacing

        SymbolImage {
            anchors.verticalCenter: parent.verticalCenter
            symbol: chip.symbol
            size: chip.symbolSize
            color: chip.ink
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.showsTitle
            text: chip.text
            textFormat: Text.PlainText
            font: chip.font
            color: chip.tint.a > 0 ? chip.tint : palette.buttonText
            maximumLineCount: 1
        }
    }

    background: Rectangle {
        implicitHeight: 26
        radius: height / 2
        color: chip.tint.a > 0 ? Qt.rgba(chip.tint.r, chip.tint.g, chip.tint.b, chip.down ? 0.28 : 0.16) : chip.down ? Theme.tertiaryFill : Theme.neutralFill
    }
}
