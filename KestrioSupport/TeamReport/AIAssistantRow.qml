import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// The AI assistant's line of the team report: what it is and the ratings its conversations got.
RowLayout {
    id: row

    // {value, count, hasAverage, accessibleText}
    required property var rating

    spacing: 12

    Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        radius: 20
        color: Qt.rgba(Theme.purpleAccent.r, Theme.purpleAccent.g, Theme.purpleAccent.b, 0.12)

        SymbolImage {
            anchors.centerIn: parent
            symbol: "sparkles"
            color: Theme.purpleAccent
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Label {
            //% "AI Assistant"
            text: qsTrId("AI Assistant")
        }
        Label {
            Layout.fillWidth: true
            //% "Ratings given to AI-handled conversations"
            text: qsTrId("Ratings given to AI-handled conversations")
            color: Theme.secondaryInk
            font.pixelSize: 12 * TextScale.factor
            wrapMode: Text.Wrap
        }
    }
    RatingSummary {
        Layout.leftMargin: 8
        value: row.rating.value
        count: row.rating.count
        hasAverage: row.rating.hasAverage
        accessibleText: row.rating.accessibleText
    }
}
