import QtQuick
import Kestrio.Controls

// The message a reply quotes, as one line of its text (or the word for a quote without text) behind
// a coloured bar, tinted by the side and kind of the reply that carries it.
Rectangle {
    id: block

    required property string quoteText
    required property bool inkBackground
    required property bool internalNote

    readonly property color orange: Theme.orangeAccent
    readonly property color primary: block.palette.windowText
    readonly property color ink: internalNote || !inkBackground ? Qt.rgba(primary.r, primary.g, primary.b, 0.75) : Theme.inkContrastStrong

    objectName: "quotedMessageBlock"
    implicitWidth: quote.implicitWidth + 17
    implicitHeight: quote.implicitHeight + 10
    radius: 8
    color: internalNote ? Qt.rgba(orange.r, orange.g, orange.b, 0.12) : inkBackground ? Qt.rgba(Theme.inkContrast.r, Theme.inkContrast.g, Theme.inkContrast.b, 0.12) : Qt.rgba(primary.r, primary.g, primary.b, 0.06)
    Accessible.role: Accessible.StaticText
    Accessible.name: quoteText

    Rectangle {
        x: 6
        y: 5
        width: 3
        height: parent.height - 10
        radius: 1.5
        color: block.internalNote ? block.orange : block.inkBackground ? Qt.rgba(Theme.inkContrast.r, Theme.inkContrast.g, Theme.inkContrast.b, 0.6) : Qt.rgba(block.primary.r, block.primary.g, block.primary.b, 0.35)
    }
    Text {
        id: quote

        x: 15
        y: 5
        width: Math.min(implicitWidth, block.width - 23)
        text: block.quoteText
        textFormat: Text.PlainText
        maximumLineCount: 2
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        font.pixelSize: 12
        color: block.ink
        Accessible.ignored: true
    }
}
