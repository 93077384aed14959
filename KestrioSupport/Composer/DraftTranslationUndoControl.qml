import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Composer
import Kestrio.Controls
import Kestrio.Translation

// After a translation: the note of its language and the chip that puts the draft back. The note
// goes first when the row is short of room.
RowLayout {
    id: control

    required property DraftTranslator translator
    // The room the row leaves it: the note shows only where it fits whole beside the chip.
    property real availableWidth: 0

    signal undoRequested

    spacing: 6
    visible: control.translator.canUndo

    Label {
        objectName: "translatedToNote"
        visible: text !== "" && control.availableWidth >= noteMetrics.advanceWidth + undoChip.implicitWidth + control.spacing
        text: control.translator.undoNote
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pointSize: undoChip.font.pointSize
        color: Theme.secondaryInk

        TextMetrics {
            id: noteMetrics

            text: control.translator.undoNote
            font: undoChip.font
        }
    }

    ComposerChip {
        id: undoChip

        objectName: "undoTranslationButton"
        symbol: "arrow.uturn.backward"
        //: Button that restores the draft text from before translation
        //% "Undo translation"
        text: qsTrId("composer.translate.undo")
        //: Hint of the Undo translation button
        //% "Puts back the text you wrote before translating."
        Accessible.description: qsTrId("composer.translate.undoHint")
        onClicked: control.undoRequested()
    }
}
