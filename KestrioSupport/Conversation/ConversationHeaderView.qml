import QtQuick
import QtQuick.Controls
import Kestrio.Conversation

// The conversation's header in the toolbar: the title, and under it the visitor's presence or
// typing, their origin and who handles the conversation. The second line shows the first of its
// variants that fits the width. The whole header is one button that opens the visitor's details.
AbstractButton {
    id: header

    required property ConversationScreen screen
    readonly property ConversationHeader model: screen.header
    // The variant shown: the first whose width fits.
    property int chosenVariant: 0

    function chooseVariant() {
        const widths = [];
        for (let index = 0; index < measures.count; ++index) {
            const item = measures.itemAt(index);
            widths.push(item ? item.implicitWidth : 0);
        }
        chosenVariant = model.chooseVariant(widths, width);
    }

    objectName: "conversationHeader"
    // The desktop's window is a regular size class: at most 520 wide.
    implicitWidth: Math.min(520, Math.max(title.implicitWidth, measures.count > 0 && measures.itemAt(0) ? measures.itemAt(0).implicitWidth : 0))
    implicitHeight: column.implicitHeight
    Accessible.name: title.text
    Accessible.description: model.hint
    onClicked: screen.visitorDetailsRequested()
    onWidthChanged: () => Qt.callLater(header.chooseVariant)

    Column {
        id: column

        anchors.fill: parent
        spacing: 1

        Label {
            id: title

            objectName: "conversationTitle"
            width: header.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            font.bold: true
            textFormat: Text.PlainText
            text: header.screen.displayTitle
        }
        Item {
            width: header.width
            height: measures.count > 0 && measures.itemAt(header.chosenVariant) ? measures.itemAt(header.chosenVariant).implicitHeight : 0
            clip: true

            Repeater {
                id: measures

                model: header.model.subtitleVariants
                onItemAdded: () => Qt.callLater(header.chooseVariant)

                // The delegate is a component of its own; the linter of Qt 6.4 cannot see the header id there.
                // qmllint disable unqualified
                ConversationHeaderSubtitleRow {
                    required property var modelData
                    required property int index

                    objectName: "conversationSubtitleVariant" + index
                    anchors.horizontalCenter: parent.horizontalCenter
                    entries: modelData
                    stateTone: header.model.stateTone
                    visible: index === header.chosenVariant
                    onImplicitWidthChanged: () => Qt.callLater(header.chooseVariant)
                }
                // qmllint enable unqualified
            }
        }
    }
}
