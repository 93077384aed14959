import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.MessageTranslation

// The small button under a translated message: hides or shows the translation, dismisses a note,
// or, in red after a failure, tries again. Off while the translation runs.
AbstractButton {
    id: toggle

    required property messageTranslationPiece piece
    readonly property color ink: piece.toggleRetries ? Theme.errorInk : palette.placeholderText

    objectName: "messageTranslationToggle"
    enabled: !piece.isLoading
    focusPolicy: Qt.StrongFocus
    text: piece.toggleText
    implicitWidth: contentItem.implicitWidth
    implicitHeight: contentItem.implicitHeight

    contentItem: RowLayout {
        spacing: 2

        BusyIndicator {
            Layout.preferredWidth: 10
            Layout.preferredHeight: 10
            visible: toggle.piece.isLoading
            running: visible
        }
        SymbolImage {
            visible: !toggle.piece.isLoading
            symbol: "translate"
            size: 9
            color: toggle.ink
        }
        Text {
            text: toggle.text
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.underline: toggle.visualFocus
            color: toggle.ink
        }
    }
}
