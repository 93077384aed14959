import QtQuick
import QtQuick.Controls
import Kestrio.Attachments
import Kestrio.Media
import Kestrio.Messages

// A video inside a bubble: a tile 220 wide with a frame of the video (the server's thumbnail, or a
// placeholder, until one is read), a play badge, and its name and playing time along the bottom;
// its height follows the frame's shape. A click stops a playing voice message and opens the video
// over the whole window. An address that does not resolve reads as a broken link, one outside the
// workspace's storage waits for the agent's click.
Item {
    id: view

    required property AttachmentCard card
    property color tint: palette.windowText
    property color secondary: palette.placeholderText

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight

    VideoAttachmentState {
        id: video

        card: view.card
    }
    Loader {
        id: shown

        sourceComponent: !view.card.hasAddress ? broken : !view.card.canLoad ? external : tile
    }
    // qmllint disable unqualified
    Component {
        id: broken

        Text {
            objectName: "videoBrokenLink"
            text: "🎬 " + view.card.brokenAccessibleName
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: view.secondary
            Accessible.role: Accessible.StaticText
            Accessible.name: view.card.brokenAccessibleName
        }
    }
    Component {
        id: external

        ExternalAttachmentPlaceholder {
            symbol: "🎬"
            title: view.card.title
            detail: view.card.externalDetail
            source: view.card.externalSource
            tint: view.tint
            secondary: view.secondary
            Accessible.name: view.card.externalAccessibleName
            onLoad: view.card.allowExternal()
        }
    }
    Component {
        id: tile

        AbstractButton {
            id: button

            objectName: "messageVideo"
            implicitWidth: 220
            implicitHeight: video.tileHeight
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: video.accessibleName
            onClicked: playerPage.active = true

            background: Rectangle {
                radius: 10
                color: Qt.rgba(0, 0, 0, 0.85)
                border.width: button.visualFocus ? 2 : 0
                border.color: button.palette.highlight
            }

            Item {
                anchors.fill: parent
                clip: true

                Text {
                    anchors.centerIn: parent
                    visible: !video.hasFrame && thumbnail.status !== Image.Ready
                    text: "🎬"
                    textFormat: Text.PlainText
                    font.pixelSize: 22
                    opacity: 0.5
                }
                Image {
                    id: thumbnail

                    anchors.fill: parent
                    visible: !video.hasFrame && status === Image.Ready
                    source: video.hasFrame ? "" : view.card.loadableThumbnailAddress
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                    cache: false
                }
                AttachmentPreview {
                    id: frameView

                    objectName: "messageVideoFrame"
                    anchors.fill: parent
                    visible: video.hasFrame
                }
                // By name: the linter of Qt 6.4 has no type for a QImage property.
                Binding {
                    target: frameView
                    property: "image"
                    value: video.frame
                }
                Rectangle {
                    anchors.fill: parent
                    gradient: Gradient {
                        GradientStop {
                            position: 0.5
                            color: "transparent"
                        }
                        GradientStop {
                            position: 1
                            color: Qt.rgba(0, 0, 0, 0.45)
                        }
                    }
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 46
                    height: 46
                    radius: 23
                    color: Qt.rgba(0, 0, 0, 0.55)

                    Text {
                        anchors.centerIn: parent
                        text: "▶"
                        textFormat: Text.PlainText
                        font.pixelSize: 20
                        font.weight: Font.DemiBold
                        color: "white"
                    }
                }
                Row {
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    anchors.bottomMargin: 6
                    spacing: 8

                    Text {
                        objectName: "messageVideoName"
                        width: parent.width - duration.width - 8
                        text: view.card.attachment.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.pixelSize: 11
                        font.weight: Font.Medium
                        color: "white"
                    }
                    Text {
                        id: duration

                        objectName: "messageVideoDuration"
                        text: video.durationText
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        font.weight: Font.Medium
                        color: "white"
                    }
                }
            }
        }
    }
    Loader {
        id: playerPage

        active: false
        sourceComponent: VideoPlayerPage {
            address: view.card.loadableAddress
            declaredSize: view.card.attachment.size
            title: view.card.title
            onOpenInBrowser: view.card.openInBrowser()
            onClosed: playerPage.active = false
            Component.onCompleted: open()
        }
    }
}
