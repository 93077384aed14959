import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// The visitor's name and live presence at the top of the profile, read as one element.
Control {
    id: header

    required property string title
    required property string presenceText
    // "online", "away" or "offline".
    required property string presenceState

    leftPadding: 16
    rightPadding: 16
    topPadding: 12
    bottomPadding: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: title + ", " + presenceText

    contentItem: ColumnLayout {
        spacing: 3

        Label {
            objectName: "visitorProfileName"
            Layout.fillWidth: true
            text: header.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 15 * TextScale.factor
            font.bold: true
        }
        Label {
            objectName: "visitorProfilePresence"
            Layout.fillWidth: true
            text: header.presenceText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11 * TextScale.factor
            color: header.presenceState === "online" ? Theme.greenAccent : header.presenceState === "away" ? Theme.orangeAccent : palette.placeholderText
        }
    }
}
