import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// What became of the rating request: a symbol, a title and, for most statuses, a line under it.
RowLayout {
    id: line

    required property var modelData

    spacing: 12

    Label {
        Layout.preferredWidth: 24
        Layout.alignment: Qt.AlignTop
        horizontalAlignment: Text.AlignHCenter
        text: line.modelData.symbol
        color: line.palette.placeholderText
        font.pixelSize: 20
        Accessible.ignored: true
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4

        Label {
            objectName: "ratingStatusTitle"
            Layout.fillWidth: true
            text: line.modelData.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.weight: Font.Medium
        }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: line.modelData.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: line.palette.placeholderText
            font.pixelSize: 13
        }
    }
}
