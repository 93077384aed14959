import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.Rating
import Kestrio.Session
import Kestrio.VisitorProfile

// The visitor of a conversation as a sheet over the window: `present(conversationId, session,
// rating)` shows it with a fresh profile, and the conversation's rating when there is one. A conversation chosen in its history closes the sheet and is
// handed on through `conversationChosen` only once the sheet has gone.
FormSheet {
    id: sheet

    property string conversationId
    property AppSession session
    property ConversationRatingViewModel rating
    // The conversation chosen in the history, opened after the sheet has closed.
    property string chosenConversationId

    signal conversationChosen(string conversationId)

    function present(conversationId: string, session: AppSession, rating: ConversationRatingViewModel) {
        sheet.conversationId = conversationId;
        sheet.session = session;
        sheet.rating = rating;
        chosenConversationId = "";
        open();
    }

    objectName: "visitorProfileSheet"
    padding: 0
    onClosed: {
        const chosen = chosenConversationId;
        chosenConversationId = "";
        if (chosen !== "")
            conversationChosen(chosen);
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 8

            Label {
                Layout.fillWidth: true
                //% "Visitor"
                text: qsTrId("Visitor")
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
            Button {
                objectName: "visitorProfileDoneButton"
                flat: true
                //% "Done"
                text: qsTrId("Done")
                onClicked: sheet.close()
            }
        }
    }

    // Each showing builds its own profile; nothing of the last one is kept.
    Loader {
        anchors.fill: parent
        active: sheet.visible && sheet.session !== null
        // The view is a component of its own; qmllint 6.4 cannot see this file's ids from it.
        // qmllint disable unqualified
        sourceComponent: VisitorProfileView {
            conversationId: sheet.conversationId
            session: sheet.session
            rating: sheet.rating
            onOpenConversationRequested: id => {
                sheet.chosenConversationId = id;
                sheet.close();
            }
        }
    }
}
