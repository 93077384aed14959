import QtQuick
import QtQuick.Controls
import Kestrio.Messages

// The card of a file attachment: the kind's symbol, the name and the download's state, with a
// progress bar and a cancel button while it downloads. A click downloads the file, or shows it once
// it is here; a file from outside the workspace's storage says where it comes from. An address
// that does not resolve leaves only the name.
Item {
    id: view

    required property AttachmentCard card
    property color tint: palette.windowText
    property color secondary: palette.placeholderText
    property real maximumWidth: 230

    readonly property real cardWidth: Math.min(230, maximumWidth)
    readonly property bool downloading: card.downloadState === AttachmentCard.Downloading
    // What the texts may take: the card less the symbol and, while it shows, the cancel button.
    readonly property real textWidth: cardWidth - 40 - (downloading ? 38 : 0)

    implicitWidth: card.hasAddress ? row.implicitWidth : unresolved.implicitWidth
    implicitHeight: card.hasAddress ? row.implicitHeight : unresolved.implicitHeight

    // The name's own width on one line: a wrapped text's implicit width follows its width.
    TextMetrics {
        id: nameMetrics

        text: view.card.title
        font.pixelSize: 14
        font.weight: Font.Medium
    }
    Text {
        id: unresolved

        visible: !view.card.hasAddress
        width: Math.min(implicitWidth, view.cardWidth)
        text: "📎 " + view.card.attachment.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 12
        color: view.secondary
    }
    Row {
        id: row

        visible: view.card.hasAddress
        spacing: 10

        AbstractButton {
            id: open

            objectName: "messageFile"
            implicitWidth: contentItem.implicitWidth
            implicitHeight: contentItem.implicitHeight + 8
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: view.card.fileAccessibleName
            onClicked: view.card.handleTap()

            background: Rectangle {
                radius: 8
                color: "transparent"
                border.width: open.visualFocus ? 2 : 0
                border.color: open.palette.highlight
            }
            contentItem: Row {
                y: 4
                spacing: 10

                Text {
                    width: 30
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: view.card.fileSymbol
                    textFormat: Text.PlainText
                    font.pixelSize: 22
                    color: view.tint
                    Accessible.ignored: true
                }
                Column {
                    width: Math.min(implicitWidth, view.textWidth)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3

                    Text {
                        objectName: "messageFileName"
                        // Its own width on one line, up to the card's.
                        width: Math.min(Math.ceil(nameMetrics.advanceWidth) + 1, view.textWidth)
                        text: view.card.title
                        textFormat: Text.PlainText
                        wrapMode: Text.WrapAnywhere
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        color: view.tint
                        Accessible.ignored: true
                    }
                    ProgressBar {
                        objectName: "messageFileProgress"
                        visible: view.downloading
                        width: 120
                        from: 0
                        to: 1
                        value: Math.max(0, view.card.downloadProgress)
                        indeterminate: view.card.downloadProgress < 0
                        Accessible.ignored: true
                    }
                    Text {
                        objectName: "messageFileDetail"
                        text: view.card.fileDetail
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: view.secondary
                        Accessible.ignored: true
                    }
                    Text {
                        objectName: "messageFileSource"
                        visible: !view.card.isTrusted && !view.downloading && view.card.downloadState !== AttachmentCard.Failed
                        width: Math.min(implicitWidth, view.textWidth)
                        text: view.card.externalSource
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        font.pixelSize: 11
                        color: view.secondary
                        Accessible.ignored: true
                    }
                }
            }
        }
        AbstractButton {
            id: cancel

            objectName: "messageFileCancel"
            visible: view.downloading
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 28
            implicitHeight: 28
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            //: Generic cancel button
            //% "Cancel"
            Accessible.name: qsTrId("common.cancel")
            onClicked: view.card.cancelDownload()

            background: Rectangle {
                radius: width / 2
                color: "transparent"
                border.width: cancel.visualFocus ? 2 : 0
                border.color: cancel.palette.highlight
            }
            contentItem: Text {
                text: "✕"
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 16
                color: view.secondary
            }
        }
    }
}
