import QtQuick
import QtQuick.Controls
import Kestrio.Controls

// Five stars for a score: filled amber up to the score, outlined in the secondary colour after it.
// The score is not clamped: 0 or less shows five outlined stars, 5 or more five filled ones. A
// screen reader reads the row as one label.
Row {
    id: row

    required property int score
    required property string label

    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    // The delegate is a component of its own; qmllint 6.4 cannot see this file's ids from it.
    // qmllint disable unqualified
    Repeater {
        model: 5

        Label {
            required property int index

            text: index < row.score ? "★" : "☆"
            color: index < row.score ? Theme.amberAccent : row.palette.placeholderText
            font.pixelSize: 22
            Accessible.ignored: true
        }
    }
    // qmllint enable unqualified
}
