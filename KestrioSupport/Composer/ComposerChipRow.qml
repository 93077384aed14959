import QtQuick
import QtQuick.Layouts
import Kestrio.Composer
import Kestrio.Controls
import Kestrio.Translation

// The chips above the composer: the internal-note switch, the quick-replies picker, the Translate
// chip with its language, and after a translation its undo. They show their titles while all fit
// the row, else their symbols alone, and last the Translate chip its symbol alone too.
RowLayout {
    id: row

    required property ComposerModel composer
    required property DraftTranslator translator
    readonly property real undoWidth: undoControl.visible ? undoControl.implicitWidth + row.spacing : 0
    readonly property bool titlesFit: noteChip.titledWidth + repliesChip.titledWidth + translateControl.titledWidth + 2 * row.spacing + row.undoWidth <= row.width

    signal quickRepliesRequested
    signal translateRequested
    signal languageChosen(string locale, bool translateNow)
    signal undoRequested

    spacing: 8

    ComposerChip {
        id: noteChip

        objectName: "internalNoteToggle"
        showsTitle: row.titlesFit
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
        showsTitle: row.titlesFit
        symbol: "text.bubble"
        //: Composer button that opens the quick replies (canned responses) picker
        //% "Quick replies"
        text: qsTrId("composer.quickReplies.button")
        onClicked: row.quickRepliesRequested()
    }

    DraftTranslateControl {
        id: translateControl

        translator: row.translator
        isDraftEmpty: row.composer.draft.trim() === ""
        compact: !row.titlesFit && noteChip.symbolSize * 3 + translateControl.titledWidth + row.undoWidth > row.width
        onTranslateRequested: row.translateRequested()
        onLanguageChosen: (locale, translateNow) => row.languageChosen(locale, translateNow)
    }

    Item {
        Layout.fillWidth: true
    }

    DraftTranslationUndoControl {
        id: undoControl

        availableWidth: row.width / 2
        translator: row.translator
        onUndoRequested: row.undoRequested()
    }
}
