import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// What the list area shows when the conversation could not be loaded: why, and a way to try again.
Item {
    id: failure

    required property string text

    signal reloadRequested

    implicitHeight: column.implicitHeight + 40 + 64

    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 40 + 32
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        spacing: 12

        Label {
            objectName: "conversationLoadFailedText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: failure.text
            opacity: 0.7
        }
        Button {
            objectName: "conversationReloadButton"
            Layout.alignment: Qt.AlignHCenter
            //: Button that loads a conversation again after it failed to load
            //% "Reload"
            text: qsTrId("Reload")
            onClicked: failure.reloadRequested()
        }
    }
}
