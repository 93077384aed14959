import QtQuick
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.Messages

// A system event between two hairlines: the sentence centred and wrapped as far as it needs, the
// stars of a rating after it in amber. One element for screen readers.
Item {
    id: line

    required property string text
    property string stars: ""
    //! The text and the stars as one sentence, for screen readers.
    required property string fullText

    objectName: "systemEventLine"
    implicitHeight: layout.implicitHeight + 12
    implicitWidth: layout.implicitWidth
    Accessible.role: Accessible.StaticText
    Accessible.name: fullText

    RowLayout {
        id: layout

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Rectangle {
            Layout.fillWidth: true
            Layout.minimumWidth: 8
            implicitHeight: 1
            color: line.palette.mid
            Accessible.ignored: true
        }
        Text {
            objectName: "systemEventLineText"
            Layout.maximumWidth: line.width - 36
            text: MessageText.systemLineMarkup(line.text, line.stars, Theme.amberAccent)
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: line.palette.placeholderText
            font.pixelSize: 12
            Accessible.ignored: true
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.minimumWidth: 8
            implicitHeight: 1
            color: line.palette.mid
            Accessible.ignored: true
        }
    }
}
