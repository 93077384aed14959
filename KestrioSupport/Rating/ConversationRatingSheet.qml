import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.Rating

// The open conversation's satisfaction rating as a sheet with Done. It only shows: nothing is
// saved or sent. Its sections follow the loaded rating, so a reload without one leaves it empty.
FormSheet {
    id: sheet

    required property ConversationRatingViewModel rating

    objectName: "conversationRatingSheet"
    padding: 0

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8

            Label {
                Layout.fillWidth: true
                //: Title of the sheet with a conversation's satisfaction rating
                //% "Rating"
                text: qsTrId("Rating")
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Button {
                objectName: "conversationRatingDoneButton"
                flat: true
                //% "Done"
                text: qsTrId("Done")
                onClicked: sheet.close()
            }
        }
    }

    ScrollView {
        id: scroll

        anchors.fill: parent
        contentWidth: availableWidth
        contentHeight: sections.implicitHeight + 32

        ConversationRatingSections {
            id: sections

            x: 16
            y: 16
            width: scroll.availableWidth - 32
            sections: sheet.rating.sections
        }
    }
}
