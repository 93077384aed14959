import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A row that leads to another page of the settings: its title, an optional value, and a chevron.
ItemDelegate {
    id: row

    property string value
    property color titleColor: palette.text

    Layout.fillWidth: true
    leftPadding: 16
    rightPadding: 16
    Accessible.name: value !== "" ? text + ", " + value : text

    contentItem: RowLayout {
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: row.text
            color: row.titleColor
            elide: Text.ElideRight
        }
        Label {
            visible: row.value !== ""
            text: row.value
            textFormat: Text.PlainText
            color: palette.placeholderText
        }
        Label {
            text: row.mirrored ? "‹" : "›"
            color: palette.placeholderText
            Accessible.ignored: true
        }
    }
}
