import QtQuick
import QtQuick.Controls
import QtMultimedia
import Kestrio.Controls
import Kestrio.Media

// A video played over the whole window: the picture, play and pause, the position, and a close
// button (Esc closes too). It holds the audio session for video while it is open. A video that
// cannot be played here says so once and offers the browser instead.
Popup {
    id: page

    required property url address
    property real declaredSize: 0
    property string title
    //: Screen-reader label of the pause button of the video player
    //% "Pause video"
    readonly property string pauseLabel: qsTrId("media.video.pause")
    //: Screen-reader label of the play button of the video player
    //% "Play video"
    readonly property string playLabel: qsTrId("media.video.play")

    signal openInBrowser

    objectName: "videoPlayerPage"
    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    onAboutToShow: CommandCenter.sheetOpened(page)
    onOpened: {
        playback.open();
        closeButton.forceActiveFocus();
    }
    onClosed: {
        player.stop();
        playback.close();
        CommandCenter.sheetClosed(page);
    }
    // A page destroyed while open never closes.
    Component.onDestruction: CommandCenter.sheetClosed(page)

    function showFailure() {
        if (playback.takeFailureAlert())
            failure.open();
    }

    VideoPlayback {
        id: playback

        address: page.address
        declaredSize: page.declaredSize
        onFailed: page.showFailure()
        onSourceChanged: {
            if (ready)
                player.play();
        }
    }
    MediaPlayer {
        id: player

        source: playback.source
        videoOutput: output
        audioOutput: AudioOutput {
        }
        onErrorOccurred: page.showFailure()
    }

    background: Rectangle {
        color: "black"
    }
    Item {
        anchors.fill: parent

        VideoOutput {
            id: output

            anchors.fill: parent
            anchors.bottomMargin: controls.height
        }
        BusyIndicator {
            anchors.centerIn: output
            running: playback.fetching
            visible: running
        }
        Row {
            id: controls

            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: 48
            spacing: 12
            leftPadding: 12

            Button {
                objectName: "videoPlayPause"
                anchors.verticalCenter: parent.verticalCenter
                enabled: playback.ready
                text: player.playbackState === MediaPlayer.PlayingState ? "❚❚" : "▶"
                Accessible.name: player.playbackState === MediaPlayer.PlayingState ? page.pauseLabel : page.playLabel
                onClicked: player.playbackState === MediaPlayer.PlayingState ? player.pause() : player.play()
            }
            Label {
                objectName: "videoTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, controls.width - 200)
                text: page.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: "white"
            }
            Button {
                id: closeButton

                objectName: "videoClose"
                anchors.verticalCenter: parent.verticalCenter
                //: Generic close button
                //% "Close"
                text: qsTrId("common.close")
                onClicked: page.close()
            }
        }
    }
    AlertDialog {
        id: failure

        objectName: "videoUnsupportedAlert"
        //: A video whose format the app cannot play; an Open in Browser button follows
        //% "This video can't be played in the app."
        message: qsTrId("message.video.unsupported")

        footer: DialogButtonBox {
            Button {
                objectName: "videoOpenInBrowser"
                //: Button that opens an attachment or link in the browser
                //% "Open in Browser"
                text: qsTrId("common.openInBrowser")
                onClicked: {
                    failure.close();
                    page.close();
                    page.openInBrowser();
                }
            }
            Button {
                objectName: "videoAlertClose"
                //% "Close"
                text: qsTrId("common.close")
                onClicked: {
                    failure.close();
                    page.close();
                }
            }
        }
    }
}
