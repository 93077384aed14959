import QtQuick
import Kestrio.Controls

// The mark under an outgoing message: one grey check when delivered, two overlapping blue checks
// once the visitor has read it. Read as the state's word and its time.
Row {
    id: mark

    required property bool isRead
    required property string label
    required property string accessibleValue

    objectName: "message-receipt"
    spacing: -5
    Accessible.role: Accessible.StaticText
    Accessible.name: label
    Accessible.description: accessibleValue

    Text {
        text: "✓"
        textFormat: Text.PlainText
        font.pixelSize: 9
        font.bold: true
        color: mark.isRead ? Theme.link : mark.palette.placeholderText
        Accessible.ignored: true
    }
    Text {
        visible: mark.isRead
        text: "✓"
        textFormat: Text.PlainText
        font.pixelSize: 9
        font.bold: true
        color: Theme.link
        Accessible.ignored: true
    }
}
