import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// One summary figure of the team report: the value large, its caption under it.
Rectangle {
    id: tile

    required property string value
    required property string label
    required property bool accent

    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: palette.alternateBase
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ": " + value

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 12
        spacing: 4

        Label {
            Layout.fillWidth: true
            text: tile.value
            color: tile.accent ? Theme.amberAccent : Theme.primaryInk
            font.pixelSize: 22 * TextScale.factor
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(22 * 0.7 * TextScale.factor)
            maximumLineCount: 1
            Accessible.ignored: true
        }
        Label {
            Layout.fillWidth: true
            text: tile.label
            color: Theme.secondaryInk
            font.pixelSize: 12 * TextScale.factor
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
