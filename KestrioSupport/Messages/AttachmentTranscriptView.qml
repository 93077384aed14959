import QtQuick
import QtQuick.Controls
import Kestrio.Messages

// The line under a voice message: its transcript behind a thin rule, "Transcribing…" with a small
// spinner while the server works on it, or nothing.
Item {
    id: view

    required property messageAttachmentPiece attachment
    property MessageDisplayContext context: null
    property color color: palette.windowText
    property color secondary: palette.placeholderText

    implicitWidth: line.shown === AttachmentTranscriptLine.Text ? transcript.implicitWidth : line.shown === AttachmentTranscriptLine.Transcribing ? pending.implicitWidth : 0
    implicitHeight: line.shown === AttachmentTranscriptLine.Text ? transcript.implicitHeight : line.shown === AttachmentTranscriptLine.Transcribing ? pending.implicitHeight : 0

    AttachmentTranscriptLine {
        id: line

        attachment: view.attachment
        context: view.context
    }
    Item {
        id: transcript

        visible: line.shown === AttachmentTranscriptLine.Text
        implicitWidth: 8 + transcriptText.width
        implicitHeight: transcriptText.implicitHeight

        // The text's own width on one line: a wrapped text's implicit width follows its width.
        TextMetrics {
            id: metrics

            text: line.text
            font: transcriptText.font
        }
        Rectangle {
            width: 2
            height: parent.height
            color: Qt.rgba(view.secondary.r, view.secondary.g, view.secondary.b, 0.6)
        }
        TextEdit {
            id: transcriptText

            objectName: "audioTranscript"
            x: 8
            width: Math.min(220, Math.ceil(metrics.advanceWidth) + 1)
            text: line.text
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            readOnly: true
            selectByMouse: true
            font.pixelSize: 15
            color: view.color
            Accessible.role: Accessible.StaticText
            Accessible.name: line.accessibleName
        }
    }
    Row {
        id: pending

        objectName: "audioTranscriptPending"
        visible: line.shown === AttachmentTranscriptLine.Transcribing
        spacing: 6
        Accessible.role: Accessible.StaticText
        Accessible.name: line.pendingText

        BusyIndicator {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            running: pending.visible
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: line.pendingText
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.italic: true
            color: view.secondary
            Accessible.ignored: true
        }
    }
}
