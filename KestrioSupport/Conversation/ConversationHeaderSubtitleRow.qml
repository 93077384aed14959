import QtQuick
import QtQuick.Controls
import Kestrio.Controls

// One variant of the header's second line: its entries side by side, a middle dot between them.
// Every text comes from the server or the visitor, or is ours; all of it shows as plain text.
Row {
    id: row

    // Entries {kind, text, presence, tone} of one variant.
    required property var entries
    // The colour of the state entry: "secondary", "orange", "green", "blue" or "purple".
    property string stateTone: "secondary"

    function toneColour(tone: string): color {
        switch (tone) {
        case "orange":
            return Theme.presenceAway;
        case "green":
            return Theme.presenceOnline;
        case "blue":
            return Theme.blueAccent;
        case "purple":
            return Theme.purpleAccent;
        }
        return Theme.greyAccent;
    }

    spacing: 5

    Repeater {
        model: row.entries

        Row {
            id: entry

            required property var modelData
            required property int index

            spacing: 5

            Label {
                visible: entry.index > 0
                text: "·"
                color: Theme.greyAccent
                font.pixelSize: 12
                Accessible.ignored: true
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: entry.modelData.kind === "presence"
                width: 7
                height: 7
                radius: 3.5
                color: entry.modelData.presence === "online" ? Theme.presenceOnline : entry.modelData.presence === "away" ? Theme.presenceAway : Theme.greyAccent
                Accessible.ignored: true
            }
            Label {
                text: entry.modelData.text
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: entry.modelData.kind === "state" ? Font.Medium : Font.Normal
                color: entry.modelData.kind === "typing" ? Theme.primaryInk : entry.modelData.kind === "state" ? row.toneColour(row.stateTone) : Theme.greyAccent
            }
        }
    }
}
