import QtQuick
import Kestrio.Controls

// One attachment of a bubble, as its kind's mark and its file name; the media views take its place.
Row {
    id: attachment

    required property string name
    required property string kind
    required property string accessibleName
    // On the help desk's ink the attachment takes the contrast colours.
    required property bool inkBackground
    property real maximumWidth: 400

    readonly property color primary: attachment.palette.windowText
    readonly property color tint: inkBackground ? Theme.inkContrastStrong : Qt.rgba(primary.r, primary.g, primary.b, 0.85)
    readonly property color secondary: inkBackground ? Theme.inkContrastSoft : attachment.palette.placeholderText

    objectName: "messageAttachment"
    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleName

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: attachment.kind === "image" ? "🖼" : attachment.kind === "video" ? "🎬" : attachment.kind === "audio" ? "🎤" : "📄"
        textFormat: Text.PlainText
        font.pixelSize: 14
        color: attachment.tint
        Accessible.ignored: true
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, attachment.maximumWidth - 20)
        text: attachment.name
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        font.pixelSize: 13
        color: attachment.secondary
        Accessible.ignored: true
    }
}
