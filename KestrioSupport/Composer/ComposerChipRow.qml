import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Composer
import Kestrio.Controls

// The chips above the composer: the internal-note switch and the quick-replies picker. They show
// their titles while both fit the row, else their symbols alone.
RowLayout {
    id: row

    required property ComposerModel composer

    signal quickRepliesRequested

    spacing: 8

    ComposerChip {
        id: noteChip

        objectName: "internalNoteToggle"
        showsTitle: noteChip.titledWidth + repliesChip.titledWidth + row.spacing <= row.width
        symbol: row.composer.isInternalNote ? "lock.fill" : "lock"
        tint: row.composer.isInternalNote ? Theme.orangeAccent : "transparent"
        checkable: true
        checked: row.composer.isInternalNote
        //: Composer chip that switches between a public reply and an internal note
        //% "Internal note"
        text: qsTrId("composer.internalNote.toggle")
        //: Hint of the internal note switch in the composer
        //% "When on, what you send is only visible to your team."
        Accessible.description: qsTrId("composer.internalNote.toggleHint")
        onToggled: row.composer.isInternalNote = checked
    }

    ComposerChip {
        id: repliesChip

        objectName: "quickRepliesButton"
        showsTitle: noteChip.showsTitle
        symbol: "text.bubble"
        //: Composer button that opens the quick replies (canned responses) picker
        //% "Quick replies"
        text: qsTrId("composer.quickReplies.button")
        onClicked: row.quickRepliesRequested()
    }

    Item {
        Layout.fillWidth: true
    }
}
