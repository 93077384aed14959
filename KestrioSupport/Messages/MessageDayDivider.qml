import QtQuick
import QtQuick.Controls
import Kestrio.Messages

// The capsule between the messages of two calendar days: "Today", "Yesterday" or the date.
Item {
    id: divider

    //! The day, "yyyy-MM-dd" in the system's time zone. The list hands it over as a context
    //! property: a divider it keeps for another row after rows were put above gets its new day only
    //! that way, never through a required property.
    // qmllint disable unqualified
    readonly property string day: section

    // qmllint enable unqualified
    width: parent ? parent.width : implicitWidth
    implicitWidth: capsule.width
    implicitHeight: capsule.height + 4 + 10

    Rectangle {
        id: capsule

        anchors.horizontalCenter: parent.horizontalCenter
        y: 2
        width: label.implicitWidth + 20
        height: label.implicitHeight + 6
        radius: height / 2
        color: divider.palette.alternateBase

        Label {
            id: label

            objectName: "messageDayDivider"
            anchors.centerIn: parent
            text: MessageDayDividerText.label(divider.day)
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: divider.palette.placeholderText
            Accessible.role: Accessible.Heading
        }
    }
}
