import QtQuick
import Kestrio.Messages

// A message's text, selectable: plain text, or, when it holds links, the escaped text with only the
// links this app found made clickable. Right-to-left text is aligned right, left-to-right text left,
// whichever way the window reads.
TextEdit {
    id: view

    required property string messageText
    required property bool rightToLeft
    required property color textColor
    required property color linkColor
    property real maximumWidth: 560

    readonly property bool linked: MessageText.hasLinks(messageText)

    objectName: "messageText"
    width: Math.min(implicitWidth, maximumWidth)
    readOnly: true
    selectByMouse: true
    persistentSelection: false
    activeFocusOnPress: false
    wrapMode: TextEdit.Wrap
    textFormat: linked ? TextEdit.RichText : TextEdit.PlainText
    text: linked ? MessageText.markup(messageText, linkColor) : messageText
    color: textColor
    selectionColor: Qt.rgba(textColor.r, textColor.g, textColor.b, 0.3)
    selectedTextColor: textColor
    horizontalAlignment: rightToLeft ? TextEdit.AlignRight : TextEdit.AlignLeft
    // A mirrored window would turn the alignment the text's own direction asks for.
    LayoutMirroring.enabled: false
    font.pixelSize: 14
    Accessible.name: messageText
    onLinkActivated: link => MessageText.openLink(link)

    HoverHandler {
        cursorShape: view.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
    }
}
