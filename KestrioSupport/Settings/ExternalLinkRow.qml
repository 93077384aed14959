import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// A row that opens a web page outside the app, with the mark of a page that opens elsewhere.
ItemDelegate {
    id: row

    required property url url

    Layout.fillWidth: true
    leftPadding: 16
    rightPadding: 16
    onClicked: AppLinks.openExternalLink(row.url)

    contentItem: RowLayout {
        spacing: 8

        Label {
            Layout.fillWidth: true
            text: row.text
            color: Theme.primaryInk
            elide: Text.ElideRight
        }
        Label {
            text: "↗"
            color: palette.placeholderText
            font.pixelSize: 11 * TextScale.factor
            Accessible.ignored: true
        }
    }
}
