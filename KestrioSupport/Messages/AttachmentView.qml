import QtQuick
import Kestrio.Controls
import Kestrio.Messages

// One attachment of a bubble, shown by the view of its kind: an image inline, a voice message's
// player with its transcript line 6 points below, a video's tile, anything else as a file card.
// The view adds nothing else of its own; loading, trust and failures belong to the view it picks.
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

    sourceComponent: {
        switch (attachment.kind) {
        case MessageAttachmentKind.Image:
            return imageView;
        case MessageAttachmentKind.Audio:
            return audioView;
        case MessageAttachmentKind.Video:
            return videoView;
        default:
            return fileView;
        }
    }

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
        id: audioView

        Column {
            spacing: 6

            AudioAttachmentPlayer {
                card: attachmentCard
                tint: view.tint
                secondary: view.secondary
            }
            AttachmentTranscriptView {
                attachment: view.attachment
                context: view.context
                color: view.tint
                secondary: view.secondary
            }
        }
    }
    Component {
        id: videoView

        VideoAttachmentPlayer {
            card: attachmentCard
            tint: view.tint
            secondary: view.secondary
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
