import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// A full-width strip with a short notice and a button that asks to dismiss it. The caller owns the
// notice: it shows the bar, gives the text already in the agent's language, and removes the bar
// when asked.
Rectangle {
    id: bar

    enum Tone {
        Info,
        Warning
    }

    required property string text
    property int tone: NoticeBar.Info
    readonly property color toneColor: tone === NoticeBar.Warning ? Theme.orangeAccent : Theme.purpleAccent

    signal dismissRequested

    implicitWidth: row.implicitWidth + 28
    implicitHeight: row.implicitHeight + 16
    color: Qt.rgba(toneColor.r, toneColor.g, toneColor.b, 0.12)

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 8

        SymbolImage {
            symbol: bar.tone === NoticeBar.Warning ? "exclamationmark.triangle.fill" : "info.circle.fill"
            size: 15
            color: bar.toneColor
        }
        Label {
            objectName: "noticeText"
            Layout.fillWidth: true
            Layout.minimumWidth: 4
            text: bar.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: bar.toneColor
            font.pixelSize: 13
        }
        SymbolToolButton {
            objectName: "noticeDismissButton"
            symbol: "xmark"
            icon.color: bar.toneColor
            icon.width: 13
            icon.height: 13
            //: Screen-reader name of the button that closes a notice
            //% "Dismiss"
            text: qsTrId("notice.dismiss")
            onClicked: bar.dismissRequested()
        }
    }
}
