import QtQuick
import Kestrio.Controls
import Kestrio.Messages

// The capsule under a message that says who or what wrote it: the AI in purple, a canned reply in
// orange, a person, the system or an unknown sender in grey. One line, never wrapped.
Rectangle {
    id: badge

    required property messageOriginBadgePiece piece

    readonly property color ink: piece.colourGroup === MessageBadgeColour.Ai ? Theme.purpleAccent : piece.colourGroup === MessageBadgeColour.AutoReply ? Theme.orangeAccent : badge.palette.placeholderText

    objectName: "messageOriginBadge"
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 2
    radius: height / 2
    color: piece.colourGroup === MessageBadgeColour.Neutral ? Theme.tertiaryFill : Qt.rgba(ink.r, ink.g, ink.b, 0.12)
    Accessible.role: Accessible.StaticText
    Accessible.name: piece.title

    Text {
        id: label

        x: 6
        y: 1
        width: badge.width - 12
        text: badge.piece.symbol === "" ? badge.piece.title : badge.piece.symbol + " " + badge.piece.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 11
        color: badge.ink
        Accessible.ignored: true
    }
}
