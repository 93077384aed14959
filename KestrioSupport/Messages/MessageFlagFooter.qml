import QtQuick
import Kestrio.Controls

// The orange star under a flagged message, with the flag's note on one line after it when there is
// one. Read as the note, or as "Flagged" without one.
Item {
    id: footer

    //! The flag's trimmed note; empty for none.
    required property string note

    objectName: "messageFlagFooter"
    // The note's own width, measured apart from the line that shows it: the layout sizes that line,
    // and a size taken from it would come back here.
    implicitWidth: note === "" ? star.implicitWidth : noteText.x + Math.ceil(noteWidth.advanceWidth)
    implicitHeight: Math.max(star.implicitHeight, note === "" ? 0 : noteText.implicitHeight)
    Accessible.role: Accessible.StaticText
    Accessible.name: note !== "" ? note :
    //: Small label under a flagged message without a note
    //% "Flagged"
    qsTrId("saved.flaggedBadge")

    Text {
        id: star

        anchors.verticalCenter: parent.verticalCenter
        text: "★"
        textFormat: Text.PlainText
        font.pixelSize: 10
        color: Theme.orangeAccent
        Accessible.ignored: true
    }
    TextMetrics {
        id: noteWidth

        font: noteText.font
        text: footer.note
    }
    Text {
        id: noteText

        anchors.verticalCenter: parent.verticalCenter
        x: star.implicitWidth + 3
        // A long note is cut to the room the line gives it.
        width: footer.width - x
        visible: footer.note !== ""
        text: footer.note
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 11
        color: Theme.orangeAccent
        Accessible.ignored: true
    }
}
