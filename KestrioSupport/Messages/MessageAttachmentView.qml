import QtQuick
import Kestrio.Controls
import Kestrio.Messages

// One attachment of a bubble, as its kind's mark and its file name; the media views take its place.
Row {
    id: view

    required property messageAttachmentPiece attachment
    // On the help desk's ink the attachment takes the contrast colours.
    required property bool inkBackground
    property real maximumWidth: 400

    readonly property color primary: view.palette.windowText
    readonly property color tint: inkBackground ? Theme.inkContrastStrong : Qt.rgba(primary.r, primary.g, primary.b, 0.85)
    readonly property color secondary: inkBackground ? Theme.inkContrastSoft : view.palette.placeholderText

    objectName: "messageAttachment"
    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: attachment.accessibleName

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: view.attachment.mark
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: view.tint
        Accessible.ignored: true
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, view.maximumWidth - 20)
        text: view.attachment.name
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        font.pixelSize: 13
        color: view.secondary
        Accessible.ignored: true
    }
}
