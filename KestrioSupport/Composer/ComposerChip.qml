import QtQuick
import QtQuick.Controls
import Kestrio.Controls

// A small rounded button above the composer: its symbol, and its title while the row has room.
// The title stays its spoken name when only the symbol shows.
Button {
    id: chip

    property string symbol
    property bool showsTitle: true
    property color tint: "transparent"
    // The width with the title shown, so the row can tell whether titles fit.
    readonly property real titledWidth: symbolMetrics.advanceWidth + titleMetrics.advanceWidth + leftPadding + rightPadding + 6

    // Clicking leaves the keyboard focus in the text; Tab still reaches the chip.
    focusPolicy: Qt.TabFocus
    leftPadding: 10
    rightPadding: 10
    topPadding: 4
    bottomPadding: 4
    Accessible.name: text

    TextMetrics {
        id: symbolMetrics

        text: chip.symbol
        font: chip.font
    }

    TextMetrics {
        id: titleMetrics

        text: chip.text
        font: chip.font
    }

    contentItem: Text {
        text: chip.showsTitle ? chip.symbol + " " + chip.text : chip.symbol
        textFormat: Text.PlainText
        font: chip.font
        color: chip.tint.a > 0 ? chip.tint : palette.buttonText
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        implicitHeight: 26
        radius: height / 2
        color: chip.tint.a > 0 ? Qt.rgba(chip.tint.r, chip.tint.g, chip.tint.b, chip.down ? 0.28 : 0.16) : chip.down ? Theme.tertiaryFill : Theme.neutralFill
    }
}
