import QtQuick
import Kestrio.Controls
import Kestrio.Messages

// One attachment of a bubble, shown by the view of its kind: an image inline, anything else as a
// file card. The view adds nothing of its own; loading, trust and failures belong to the view it picks.
Loader {
    id: view

    required property messageAttachmentPiece attachment
    //! The open conversation's shared state; none outside a conversation.
    property MessageDisplayContext context: null
    // On the help desk's ink the attachment takes the contrast colours.
    required property bool inkBackground
    property real maximumWidth: 400

    readonly property color primary: view.palette.windowText
    readonly property color tint: inkBackground ? Theme.inkContrastStrong : Qt.rgba(primary.r, primary.g, primary.b, 0.85)
    readonly property color secondary: inkBackground ? Theme.inkContrastSoft : view.palette.placeholderText

    sourceComponent: attachment.kind === MessageAttachmentKind.Image ? imageView : fileView

    AttachmentCard {
        id: attachmentCard

        attachment: view.attachment
        context: view.context
    }
    // qmllint disable unqualified
    Component {
        id: imageView

        AttachmentImage {
            card: attachmentCard
        }
    }
    Component {
        id: fileView

        FileAttachmentPreview {
            card: attachmentCard
            tint: view.tint
            secondary: view.secondary
            maximumWidth: view.maximumWidth
        }
    }
}
