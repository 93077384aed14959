import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Messages

// The tag under a visitor's message that the AI left to a rule: grey when the rule's reply went out,
// amber with a warning sign when nothing at all was sent. When there is something to explain, a
// click opens a popover of lines the agent can select and copy; otherwise the tag does nothing.
AbstractButton {
    id: tag

    required property messageAISkipPiece piece

    readonly property bool explains: piece.detailText !== ""
    readonly property color ink: piece.needsAttention ? Theme.aiSkipWarningColor : tag.palette.placeholderText

    objectName: "messageAISkipBadge"
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: 6
    rightPadding: 6
    topPadding: 1
    bottomPadding: 1
    focusPolicy: explains ? Qt.StrongFocus : Qt.NoFocus
    hoverEnabled: explains
    Accessible.role: explains ? Accessible.Button : Accessible.StaticText
    Accessible.name: piece.tagText
    onClicked: {
        if (tag.explains)
            popover.open();
    }

    background: Rectangle {
        radius: 4
        color: tag.piece.needsAttention ? Qt.rgba(tag.ink.r, tag.ink.g, tag.ink.b, 0.12) : Theme.tertiaryFill
    }
    contentItem: Text {
        text: tag.piece.needsAttention ? "⚠ " + tag.piece.tagText : tag.piece.tagText
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 11
        color: tag.ink
        Accessible.ignored: true
    }

    Popup {
        id: popover

        objectName: "aiSkipDetailPopover"
        y: tag.height + 4
        // The text is 260 wide and as tall as it needs; it is never cut.
        width: 260 + leftPadding + rightPadding
        padding: 14

        contentItem: TextEdit {
            objectName: "aiSkipDetailText"
            text: tag.piece.detailText
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            readOnly: true
            selectByMouse: true
            font.pixelSize: 13
            color: popover.palette.text
            selectionColor: popover.palette.highlight
            selectedTextColor: popover.palette.highlightedText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
