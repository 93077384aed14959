import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// One member of the team: the picture (or the letter), the name, the figures and the rating.
Item {
    id: row

    required property string userId
    required property string displayName
    required property string memberLine
    required property string initials
    required property url avatarSource
    required property string ratingValue
    required property string ratingCount
    required property bool hasRating
    required property string ratingAccessibleText

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: content.implicitHeight + 12
    Accessible.role: Accessible.StaticText
    Accessible.name: displayName + ", " + memberLine + ", " + ratingAccessibleText

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 6
        anchors.bottomMargin: 6
        spacing: 12

        Item {
            implicitWidth: 40
            implicitHeight: 40

            AvatarCircle {
                anchors.fill: parent
                initials: row.initials
                visible: avatar.status !== Image.Ready
            }
            Image {
                id: avatar

                anchors.fill: parent
                // Only an http or https address is ever asked for; the letter stands in until it
                // arrives, and for good when it does not.
                source: row.avatarSource
                fillMode: Image.PreserveAspectCrop
                sourceSize.width: 80
                sourceSize.height: 80
                asynchronous: true
                visible: status === Image.Ready
                Accessible.ignored: true
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            Label {
                Layout.fillWidth: true
                text: row.displayName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                Layout.fillWidth: true
                text: row.memberLine
                textFormat: Text.PlainText
                color: Theme.secondaryInk
                font.pixelSize: 12 * TextScale.factor
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        RatingSummary {
            Layout.leftMargin: 8
            value: row.ratingValue
            count: row.ratingCount
            hasAverage: row.hasRating
            accessibleText: row.ratingAccessibleText
        }
    }
}
