import QtQuick
import Kestrio.Controls
import Kestrio.Messages

// The message a reply quotes: its sender and up to two lines of its text (or the word for a quote
// without text) behind a coloured bar, tinted by the side and kind of the reply that carries it.
Rectangle {
    id: block

    required property messageQuotePiece quote
    required property bool inkBackground
    required property bool internalNote

    // Room for the bar on the leading side, and the padding on the trailing side.
    readonly property real leadingInset: 15
    readonly property real trailingInset: 8
    readonly property color orange: Theme.orangeAccent
    readonly property color primary: block.palette.windowText
    readonly property color ink: internalNote || !inkBackground ? Qt.rgba(primary.r, primary.g, primary.b, 0.75) : Theme.inkContrastStrong

    objectName: "quotedMessageBlock"
    // Both insets count, so a text given its own width never wraps its last word.
    implicitWidth: lines.implicitWidth + leadingInset + trailingInset
    implicitHeight: lines.implicitHeight + 10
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
    Column {
        id: lines

        readonly property real availableWidth: block.width - block.leadingInset - block.trailingInset

        x: block.leadingInset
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
