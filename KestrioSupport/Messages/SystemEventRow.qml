import QtQuick
import Kestrio.Messages

// The row of a system event: its line across the row, with the focus ring while the keyboard stands
// on it. It has no menu.
Item {
    id: row

    required property messageRowContent message
    //! Whether the keyboard stands on this message: it draws a focus ring.
    property bool keyboardFocused: false

    objectName: "messageRow"
    implicitWidth: line.implicitWidth
    implicitHeight: line.implicitHeight

    SystemEventLineView {
        id: line

        width: row.width
        text: row.message.systemLineText
        stars: row.message.systemLineStars
        fullText: row.message.systemLineFullText

        MessageFocusRing {
            visible: row.keyboardFocused
        }
    }
}
