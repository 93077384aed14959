import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Kestrio.Attachments
import Kestrio.Messages

// An image attachment inside a bubble: loaded at once from the workspace's own storage or once the
// agent agreed to its address, otherwise the card that asks first; a fixed placeholder for an
// address that does not resolve. A click on a loaded (or failed) image opens it full screen.
Item {
    id: view

    required property AttachmentCard card

    readonly property real maximumImageWidth: 220
    readonly property real maximumImageHeight: 260

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight

    Loader {
        id: shown

        sourceComponent: !view.card.hasAddress ? broken : view.card.canLoad ? remote : external
    }
    // qmllint disable unqualified
    Component {
        id: broken

        AttachmentImagePlaceholder {
            symbol: "⚠️"
            text: view.card.attachment.name
            Accessible.role: Accessible.Graphic
            Accessible.name: view.card.brokenAccessibleName
        }
    }
    Component {
        id: external

        ExternalAttachmentPlaceholder {
            symbol: "🖼️"
            title: view.card.title
            detail: view.card.externalDetail
            source: view.card.externalSource
            Accessible.name: view.card.externalAccessibleName
            onLoad: view.card.allowExternal()
        }
    }
    Component {
        id: remote

        AbstractButton {
            id: button

            // The image is scaled to fit the box whole, never cropped: a large one down, a small one
            // up (a picture of a few pixels would be lost in the bubble). It is decoded no larger
            // than the box.
            readonly property real fit: image.status === Image.Ready ? Math.min(view.maximumImageWidth / Math.max(1, image.implicitWidth), view.maximumImageHeight / Math.max(1, image.implicitHeight)) : 1

            objectName: "messageImage"
            implicitWidth: image.status === Image.Ready ? image.implicitWidth * fit : placeholder.implicitWidth
            implicitHeight: image.status === Image.Ready ? image.implicitHeight * fit : placeholder.implicitHeight
            focusPolicy: Qt.StrongFocus
            Accessible.role: Accessible.Button
            Accessible.name: view.card.imageAccessibleName
            onClicked: view.card.openImage()

            Image {
                id: image

                objectName: "messageImagePicture"
                anchors.fill: parent
                visible: status === Image.Ready
                source: view.card.loadableAddress
                sourceSize.width: view.maximumImageWidth * Screen.devicePixelRatio
                sourceSize.height: view.maximumImageHeight * Screen.devicePixelRatio
                asynchronous: true
                // A row that leaves the view takes its picture with it.
                cache: false
                // Stretched, which keeps the picture's proportions here since the button takes them:
                // with a preserving fill mode the decoder fills the box's other side instead.
                fillMode: Image.Stretch
                smooth: true
            }
            AttachmentImagePlaceholder {
                id: placeholder

                visible: image.status !== Image.Ready
                symbol: image.status === Image.Error ? "⚠️" : "🖼️"
                text: image.status === Image.Error ? view.card.attachment.name : view.card.loadingText
            }
            background: Rectangle {
                radius: 10
                color: "transparent"
                border.width: button.visualFocus ? 2 : 0
                border.color: button.palette.highlight
            }
        }
    }
}
