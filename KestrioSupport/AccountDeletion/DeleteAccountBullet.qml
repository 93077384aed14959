import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// One bullet of the deletion page: a small dot before a sentence. The sentence may name a teammate
// or a workspace, so it is plain text.
RowLayout {
    id: bullet

    required property string text

    Layout.fillWidth: true
    Layout.leftMargin: 16
    Layout.rightMargin: 16
    Layout.topMargin: 6
    Layout.bottomMargin: 6
    spacing: 8

    Rectangle {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 6 * TextScale.factor
        implicitWidth: 5
        implicitHeight: 5
        radius: 2.5
        color: palette.placeholderText
        Accessible.ignored: true
    }
    Label {
        Layout.fillWidth: true
        text: bullet.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: palette.placeholderText
        font.pixelSize: 12 * TextScale.factor
    }
}
