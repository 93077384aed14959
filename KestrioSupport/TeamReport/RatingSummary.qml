import QtQuick
import QtQuick.Controls
import Kestrio.Controls

// A compact star rating: the star (amber with an average), the average and the number of ratings.
// A screen reader hears it as one sentence.
Row {
    id: summary

    required property string value
    required property string count
    required property bool hasAverage
    required property string accessibleText

    spacing: 3
    Accessible.role: Accessible.StaticText
    Accessible.name: accessibleText

    SymbolImage {
        anchors.verticalCenter: parent.verticalCenter
        symbol: "star.fill"
        color: summary.hasAverage ? Theme.amberAccent : Theme.secondaryInk
    }
    Label {
        anchors.verticalCenter: parent.verticalCenter
        text: summary.value
        font.bold: true
        Accessible.ignored: true
    }
    Label {
        anchors.verticalCenter: parent.verticalCenter
        visible: summary.count !== ""
        text: summary.count
        color: Theme.secondaryInk
        font.pixelSize: 12 * TextScale.factor
        Accessible.ignored: true
    }
}
