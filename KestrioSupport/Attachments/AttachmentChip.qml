import QtQuick
import QtQuick.Controls
import Kestrio.Attachments
import Kestrio.Controls

// One attachment of the tray: its preview (or the file's kind and name), a layer that tells how
// far it got, a remove button in every state and a status line: loading, the upload's step or
// percentage, ready, or Retry where the tray kept the bytes to send again.
Column {
    id: chip

    required property string itemId
    required property string name
    required property int uploadState
    required property real progress
    required property string progressText
    required property string failureMessage
    required property var preview
    required property bool hasPreview
    required property string fileExtension
    required property bool canRetry

    signal removeRequested(string itemId)
    signal retryRequested(string itemId)

    spacing: 3

    Item {
        width: 64
        height: 64

        Rectangle {
            id: tile

            anchors.fill: parent
            radius: 10
            color: Theme.chipFill
            clip: true

            AttachmentPreview {
                anchors.fill: parent
                visible: chip.hasPreview
                // The linter of Qt 6.4 has no type for a QImage property.
                // qmllint disable
                image: chip.preview
                // qmllint enable
            }

            Column {
                anchors.centerIn: parent
                visible: !chip.hasPreview
                spacing: 2

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "\u{1F4C4}"
                    textFormat: Text.PlainText
                    font.pixelSize: 20
                    color: palette.placeholderText
                    Accessible.ignored: true
                }

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: chip.fileExtension !== ""
                    width: Math.min(implicitWidth, 56)
                    text: chip.fileExtension
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    color: palette.placeholderText
                }
            }

            Rectangle {
                anchors.fill: parent
                visible: chip.uploadState !== AttachmentTray.Ready
                color: Qt.rgba(palette.shadow.r, palette.shadow.g, palette.shadow.b, chip.uploadState === AttachmentTray.Failed ? 0.45 : 0.35)

                BusyIndicator {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    running: chip.uploadState === AttachmentTray.Preparing
                    visible: running
                    palette.dark: Theme.onAccent
                }

                ProgressRing {
                    anchors.centerIn: parent
                    visible: chip.uploadState === AttachmentTray.Uploading
                    fraction: chip.progress
                }

                Label {
                    anchors.centerIn: parent
                    visible: chip.uploadState === AttachmentTray.Failed
                    text: "\u26A0"
                    textFormat: Text.PlainText
                    font.pixelSize: 20
                    color: Theme.amberAccent
                    Accessible.ignored: true
                }
            }
        }

        RoundButton {
            id: removeButton

            objectName: "attachmentRemoveButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 2
            width: 20
            height: 20
            padding: 0
            //: Spoken name of the button that takes an attachment out of the reply. %1 = file name
            //% "Remove %1"
            Accessible.name: qsTrId("attachments.tray.remove").arg(chip.name)
            // A failure with nothing to send again is told here, its chip has no Retry.
            Accessible.description: chip.uploadState === AttachmentTray.Failed && !chip.canRetry ? chip.failureMessage : ""
            onClicked: chip.removeRequested(chip.itemId)

            background: Rectangle {
                radius: width / 2
                color: Qt.rgba(palette.shadow.r, palette.shadow.g, palette.shadow.b, 0.6)
            }
            contentItem: Text {
                text: "\u2715"
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: Theme.onAccent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    // A file has no picture to tell it by: its name does.
    Label {
        objectName: "attachmentChipName"
        width: 64
        visible: !chip.hasPreview
        text: chip.name
        textFormat: Text.PlainText
        // The start and the extension tell files apart best.
        elide: Text.ElideMiddle
        maximumLineCount: 1
        font.pixelSize: 10
        Accessible.ignored: true
    }

    Label {
        objectName: "attachmentChipStatus"
        width: 64
        visible: chip.uploadState === AttachmentTray.Preparing || chip.uploadState === AttachmentTray.Uploading
        text: chip.uploadState === AttachmentTray.Uploading ? chip.progressText :
        //: Generic loading placeholder
        //% "Loading…"
        qsTrId("common.loading")
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 10
        color: palette.placeholderText
    }

    Label {
        width: 64
        visible: chip.uploadState === AttachmentTray.Ready
        //: Status line of an attachment that is uploaded and will go with the reply
        //% "✓ Ready"
        text: qsTrId("attachments.tray.ready")
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 10
        color: Theme.greenAccent
    }

    Button {
        id: retryButton

        objectName: "attachmentRetryButton"
        visible: chip.canRetry
        flat: true
        padding: 0
        font.pixelSize: 10
        //: Button under an attachment whose upload failed
        //% "Retry"
        text: qsTrId("attachments.tray.retry")
        //: Spoken name of the Retry button of a failed attachment. %1 = file name
        //% "Retry uploading %1"
        Accessible.name: qsTrId("attachments.tray.retryUpload").arg(chip.name)
        // Why it failed, in the failure's own sentence.
        Accessible.description: chip.failureMessage
        onClicked: {
            // The button goes while the upload runs again: the keyboard stays on this chip.
            if (retryButton.activeFocus)
                removeButton.forceActiveFocus(Qt.TabFocusReason);
            chip.retryRequested(chip.itemId);
        }

        contentItem: Text {
            text: retryButton.text
            textFormat: Text.PlainText
            font: retryButton.font
            color: Theme.primaryInk
        }
    }
}
