import QtQuick
import QtQuick.Controls
import Kestrio.Attachments
import Kestrio.Media
import Kestrio.Messages

// A voice message inside a bubble: a round play button and beside it, while it is the loaded
// message, the position bar over "elapsed / duration", else a still track over its duration or
// its status. An address that does not resolve reads as a broken link, one outside the workspace's
// storage waits for the agent's click, and audio the app cannot play offers the browser instead.
Item {
    id: view

    required property AttachmentCard card
    property color tint: palette.windowText
    property color secondary: palette.placeholderText

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight

    AudioAttachmentState {
        id: voice

        card: view.card
    }
    Loader {
        id: shown

        sourceComponent: !view.card.hasAddress ? broken : !view.card.canLoad ? external : voice.unplayable ? unsupported : player
    }
    // qmllint disable unqualified
    Component {
        id: broken

        Text {
            objectName: "audioBrokenLink"
            text: "🔇 " + view.card.brokenAccessibleName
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
            symbol: "🎙️"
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
        id: unsupported

        Column {
            objectName: "audioUnsupported"
            width: Math.min(220, implicitWidth)
            spacing: 6

            Text {
                width: Math.min(220, implicitWidth)
                text: "🎙️ " + voice.unsupportedText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: view.tint
            }
            AbstractButton {
                id: browser

                objectName: "audioOpenInBrowser"
                //: Button that opens an attachment or link in the browser
                //% "Open in Browser"
                text: qsTrId("common.openInBrowser")
                focusPolicy: Qt.StrongFocus
                implicitWidth: contentItem.implicitWidth
                implicitHeight: contentItem.implicitHeight
                Accessible.role: Accessible.Button
                Accessible.name: browser.text
                onClicked: view.card.openInBrowser()

                contentItem: Text {
                    text: browser.text
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    font.underline: true
                    color: view.tint
                }
                background: Rectangle {
                    color: "transparent"
                    border.width: browser.visualFocus ? 2 : 0
                    border.color: browser.palette.highlight
                }
            }
        }
    }
    Component {
        id: player

        Row {
            objectName: "audioPlayerRow"
            width: 210
            topPadding: 2
            bottomPadding: 2
            spacing: 10
            Accessible.role: Accessible.Grouping
            Accessible.name: voice.rowAccessibleName

            AbstractButton {
                id: play

                objectName: "audioPlayButton"
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 36
                implicitHeight: 36
                enabled: !voice.blocked
                opacity: voice.blocked ? 0.4 : 1
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: voice.buttonAccessibleName
                Accessible.description: voice.buttonAccessibleDescription
                onClicked: voice.toggle()

                background: Rectangle {
                    radius: width / 2
                    color: Qt.rgba(view.tint.r, view.tint.g, view.tint.b, 0.15)
                    border.width: play.visualFocus ? 2 : 0
                    border.color: play.palette.highlight
                }
                contentItem: Item {
                    BusyIndicator {
                        objectName: "audioLoading"
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        running: voice.loading
                        visible: voice.loading
                    }
                    Text {
                        anchors.centerIn: parent
                        visible: !voice.loading
                        text: voice.playing ? "❚❚" : "▶"
                        textFormat: Text.PlainText
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        color: view.tint
                    }
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: 210 - 36 - 10
                spacing: 5

                AudioProgressBar {
                    visible: voice.current
                    width: parent.width
                    progress: voice.progress
                    tint: view.tint
                    onSeekRequested: fraction => voice.seek(fraction)
                    onSkipRequested: seconds => voice.skip(seconds)
                }
                Text {
                    objectName: "audioElapsed"
                    visible: voice.current
                    text: voice.elapsedText
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    color: view.secondary
                    Accessible.ignored: true
                }
                Rectangle {
                    visible: !voice.current
                    width: parent.width
                    height: 4
                    radius: 2
                    color: Qt.rgba(view.tint.r, view.tint.g, view.tint.b, 0.2)
                }
                Text {
                    objectName: "audioStatus"
                    visible: !voice.current
                    width: parent.width
                    text: voice.statusText
                    textFormat: Text.PlainText
                    wrapMode: voice.statusIsSentence ? Text.Wrap : Text.NoWrap
                    font.pixelSize: 11
                    color: view.secondary
                    Accessible.ignored: true
                }
            }
        }
    }
}
