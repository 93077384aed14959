import QtQuick
import Kestrio.Controls
import Kestrio.Messages

// The message a reply quotes: a turned arrow, its sender and up to two lines of its text (or the
// word for a quote without text) behind a coloured bar, tinted by the side and kind of the reply
// that carries it. Read as one sentence.
Rectangle {
    id: block

    required property messageQuotePiece quote
    required property bool inkBackground
    required property bool internalNote
    //! The widest the block may be; its texts are cut to fit it.
    property real maximumWidth: Infinity

    // Room for the bar on the leading side, and the padding on the trailing side.
    readonly property real leadingInset: 15
    readonly property real trailingInset: 8
    readonly property color orange: Theme.orangeAccent
    readonly property color primary: block.palette.windowText
    readonly property color ink: internalNote || !inkBackground ? Qt.rgba(primary.r, primary.g, primary.b, 0.75) : Theme.inkContrastStrong

    objectName: "quotedMessageBlock"
    // Both insets count, so a text given its own width never wraps its last word.
    implicitWidth: arrow.implicitWidth + 5 + lines.implicitWidth + leadingInset + trailingInset
    implicitHeight: Math.max(arrow.implicitHeight + 2, lines.implicitHeight) + 10
    radius: 8
    color: internalNote ? Qt.rgba(orange.r, orange.g, orange.b, 0.12) : inkBackground ? Qt.rgba(Theme.inkContrast.r, Theme.inkContrast.g, Theme.inkContrast.b, 0.12) : Qt.rgba(primary.r, primary.g, primary.b, 0.06)
    Accessible.role: Accessible.StaticText
    Accessible.name: quote.accessibleName

    Rectangle {
        x: 6
        y: 5
        width: 3
        height: parent.height - 10
        radius: 1.5
        color: block.internalNote ? block.orange : block.inkBackground ? Qt.rgba(Theme.inkContrast.r, Theme.inkContrast.g, Theme.inkContrast.b, 0.6) : Qt.rgba(block.primary.r, block.primary.g, block.primary.b, 0.35)
    }
    Text {
        id: arrow

        x: block.leadingInset
        y: 7
        text: "↳"
        textFormat: Text.PlainText
        font.pixelSize: 9
        font.weight: Font.DemiBold
        color: block.ink
        opacity: 0.7
        Accessible.ignored: true
    }
    Column {
        id: lines

        // From the widest the block may be, not its width: the width follows the texts' widths.
        readonly property real availableWidth: block.maximumWidth - x - block.trailingInset

        x: arrow.x + arrow.implicitWidth + 5
        y: 5
        spacing: 1

        Text {
            objectName: "quotedMessageSender"
            width: Math.min(implicitWidth, lines.availableWidth)
            text: block.quote.senderName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: block.ink
            Accessible.ignored: true
        }
        Text {
            objectName: "quotedMessageText"
            width: Math.min(implicitWidth, lines.availableWidth)
            text: block.quote.text
            textFormat: Text.PlainText
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            font.pixelSize: 12
            color: block.ink
            Accessible.ignored: true
        }
    }
}
