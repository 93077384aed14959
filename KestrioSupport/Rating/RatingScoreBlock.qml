import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Rating

// The score of a rated conversation: five stars and "n out of 5", or the line saying the score
// could not be read.
ColumnLayout {
    id: block

    required property var modelData

    spacing: 8

    StarRow {
        objectName: "ratingStars"
        visible: block.modelData.hasScore
        score: block.modelData.score
        label: block.modelData.starsLabel
    }
    Label {
        objectName: "ratingScoreText"
        Layout.fillWidth: true
        text: block.modelData.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: block.palette.placeholderText
        font.pixelSize: 13
    }
}
