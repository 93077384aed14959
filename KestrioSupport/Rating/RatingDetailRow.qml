import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A labelled row of the rating: its title, then its value as plain text at the far end.
RowLayout {
    id: detail

    required property var modelData

    spacing: 12

    Label {
        Layout.alignment: Qt.AlignTop
        text: detail.modelData.title
        textFormat: Text.PlainText
    }
    Label {
        objectName: "ratingDetailValue"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        horizontalAlignment: Text.AlignRight
        text: detail.modelData.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: detail.palette.placeholderText
    }
}
