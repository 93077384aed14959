import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Rating

// The toolbar's rating badge: an outlined star while the card waits, a filled amber one with the
// score once rated, a struck-through one when the card ended without a rating. A screen reader
// reads one sentence for it instead of star and number.
ToolButton {
    id: badge

    required property ConversationRatingViewModel rating
    readonly property color ink: rating.badgeRated ? Theme.amberAccent : palette.placeholderText

    objectName: "conversationRatingBadge"
    visible: rating.hasRating
    Accessible.name: rating.badgeLabel

    contentItem: Row {
        spacing: 3

        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: badge.rating.badgeStar
            color: badge.ink
            font.pixelSize: 13
            font.weight: Font.DemiBold
            Accessible.ignored: true

            Rectangle {
                objectName: "ratingBadgeSlash"
                anchors.centerIn: parent
                width: Math.hypot(parent.width, parent.height)
                height: 1.5
                rotation: -45
                color: badge.ink
                visible: badge.rating.badgeSlashed
            }
        }
        Label {
            objectName: "ratingBadgeScore"
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: badge.rating.badgeScore
            color: badge.ink
            font.pixelSize: 13
            font.weight: Font.DemiBold
            Accessible.ignored: true
        }
    }
}
