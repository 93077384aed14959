import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A label with its value on one row; the value comes from the server, so it is plain text.
Control {
    id: row

    required property string label
    required property string value

    Layout.fillWidth: true
    leftPadding: 16
    rightPadding: 16
    topPadding: 10
    bottomPadding: 10
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ", " + value

    contentItem: RowLayout {
        spacing: 12

        Label {
            text: row.label
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: row.value
            textFormat: Text.PlainText
            color: palette.placeholderText
            elide: Text.ElideRight
        }
    }
}
