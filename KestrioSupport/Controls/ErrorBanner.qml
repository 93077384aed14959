import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// A failed request under a form: the warning mark and the message in red on a pale red card.
Rectangle {
    id: banner

    required property string message

    implicitHeight: row.implicitHeight + 24
    radius: 10
    color: Theme.errorFill

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        SymbolImage {
            Layout.alignment: Qt.AlignTop
            symbol: "exclamationmark.circle.fill"
            size: 15
            color: Theme.errorInk
        }
        Label {
            Layout.fillWidth: true
            text: banner.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.errorInk
            font.pixelSize: 13
        }
    }
}
