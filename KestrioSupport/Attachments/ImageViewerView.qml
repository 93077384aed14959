import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Kestrio.Attachments
import Kestrio.Controls

// An image attachment over the whole window, on black: pinch, Ctrl+wheel or Ctrl+Plus and Ctrl+Minus
// to zoom (1 to 6 times), Ctrl+0 back to the whole image, a double click between 1 and 3 times,
// "Done" or Escape to close. It loads the address it is given
// as it is, with no token; on failure it shows the address as the server sent it, for copying.
// Each showing starts unzoomed and keeps no image after it closes.
PresentedDialog {
    id: viewer

    //! The resolved address; empty when the attachment has none, which shows the failure at once.
    property url address
    property string name
    //! The address as the server sent it.
    property string rawAddress

    function present(address: url, name: string, rawAddress: string) {
        viewer.address = address;
        viewer.name = name;
        viewer.rawAddress = rawAddress;
        zoomLoader.active = true;
        open();
    }

    objectName: "imageViewer"
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    onClosed: {
        zoomLoader.active = false;
        address = "";
        name = "";
        rawAddress = "";
    }

    background: Rectangle {
        color: "black"
    }
    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8

            Button {
                objectName: "imageViewerDone"
                flat: true
                //: Closes the image viewer
                //% "Done"
                text: qsTrId("Done")
                onClicked: viewer.close()
            }
            Label {
                objectName: "imageViewerTitle"
                Layout.fillWidth: true
                text: viewer.name
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            // Keeps the title centred against the button.
            Item {
                Layout.preferredWidth: 64
            }
        }
    }
    Loader {
        id: zoomLoader

        anchors.fill: parent
        active: false
        clip: true

        // qmllint disable unqualified
        sourceComponent: Item {
            id: stage

            readonly property bool failed: viewer.address.toString() === "" || image.status === Image.Error

            ImageViewerZoom {
                id: zoom
            }
            Image {
                id: image

                objectName: "imageViewerImage"
                anchors.fill: parent
                visible: status === Image.Ready
                source: viewer.address
                // Decoded no larger than a few screens, so a huge photo cannot take the memory.
                sourceSize.width: 3072
                sourceSize.height: 3072
                asynchronous: true
                cache: false
                fillMode: Image.PreserveAspectFit
                smooth: true
                scale: zoom.scale

                Behavior on scale  {
                    enabled: !pinch.active
                    NumberAnimation {
                        duration: 200
                        easing.type: Easing.InOutQuad
                    }
                }
            }
            PinchHandler {
                id: pinch

                target: null
                enabled: image.status === Image.Ready
                onActiveScaleChanged: zoom.pinchTo(activeScale)
                onActiveChanged: {
                    if (!active)
                        zoom.endPinch();
                }
            }
            TapHandler {
                enabled: image.status === Image.Ready
                onDoubleTapped: zoom.toggle()
            }
            WheelHandler {
                enabled: image.status === Image.Ready
                acceptedModifiers: Qt.ControlModifier
                target: null
                onWheel: event => zoom.zoomBy(Math.pow(1.2, event.angleDelta.y / 120))
            }
            // The keys step as one notch of the wheel does.
            Shortcut {
                enabled: image.status === Image.Ready
                sequences: [StandardKey.ZoomIn, "Ctrl+="]
                onActivated: zoom.zoomBy(1.2)
            }
            Shortcut {
                enabled: image.status === Image.Ready
                sequences: [StandardKey.ZoomOut]
                onActivated: zoom.zoomBy(1 / 1.2)
            }
            Shortcut {
                enabled: image.status === Image.Ready
                sequence: "Ctrl+0"
                onActivated: zoom.reset()
            }
            BusyIndicator {
                objectName: "imageViewerLoading"
                anchors.centerIn: parent
                running: !stage.failed && image.status !== Image.Ready
                visible: running
                palette.dark: "white"
            }
            Column {
                objectName: "imageViewerFailure"
                anchors.centerIn: parent
                width: Math.min(parent.width - 60, 480)
                visible: stage.failed
                spacing: 10
                opacity: 0.85

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "⚠️"
                    textFormat: Text.PlainText
                    font.pixelSize: 34
                    color: "white"
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    //: The image viewer could not load the image
                    //% "This image couldn’t be loaded."
                    text: qsTrId("This image couldn’t be loaded.")
                    textFormat: Text.PlainText
                    font.pixelSize: 15
                    color: "white"
                }
                TextEdit {
                    objectName: "imageViewerAddress"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAnywhere
                    text: viewer.rawAddress
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    font.pixelSize: 11
                    color: "white"
                    Accessible.name: viewer.rawAddress
                }
            }
        }
    }
}
