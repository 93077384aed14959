import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// One quick reply: its "/shortcut" chip and title, then its text cut after `contentLines` lines.
// Everything shown is the server's text, so all of it is plain.
ColumnLayout {
    id: row

    required property string shortcut
    required property string title
    required property string content
    property int contentLines: 1

    spacing: 3

    RowLayout {
        Layout.fillWidth: true
        spacing: 6
        visible: row.shortcut !== "" || row.title !== ""

        Label {
            objectName: "cannedResponseShortcut"
            visible: row.shortcut !== ""
            text: "/" + row.shortcut
            textFormat: Text.PlainText
            font.family: "monospace"
            font.pixelSize: 11
            leftPadding: 5
            rightPadding: 5
            topPadding: 1
            bottomPadding: 1

            background: Rectangle {
                radius: 4
                color: Qt.rgba(Theme.primaryInk.r, Theme.primaryInk.g, Theme.primaryInk.b, 0.07)
            }
        }

        Label {
            objectName: "cannedResponseTitle"
            Layout.fillWidth: true
            visible: row.title !== ""
            text: row.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.weight: Font.DemiBold
        }
    }

    Label {
        objectName: "cannedResponseContent"
        Layout.fillWidth: true
        text: row.content
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: row.contentLines
        font.pixelSize: 11
        opacity: 0.7
    }
}
