import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// One group of a settings page: an optional header above a framed column of rows, and an optional
// footer under it.
ColumnLayout {
    id: section

    property string header
    property string footer
    // The footer's identifier, for a footer that changes with the rows above it.
    property string footerName
    default property alias rows: body.data

    Layout.fillWidth: true
    spacing: 4

    Label {
        Layout.leftMargin: 16
        visible: section.header !== ""
        text: section.header
        color: palette.placeholderText
        font.pixelSize: 11 * TextScale.factor
        font.capitalization: Font.AllUppercase
        Accessible.role: Accessible.Heading
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: body.implicitHeight
        radius: 8
        color: palette.base
        border.color: palette.mid
        border.width: 0.5

        ColumnLayout {
            id: body

            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
        }
    }
    Label {
        objectName: section.footerName
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        visible: section.footer !== ""
        text: section.footer
        wrapMode: Text.Wrap
        color: palette.placeholderText
        font.pixelSize: 11 * TextScale.factor
    }
}
