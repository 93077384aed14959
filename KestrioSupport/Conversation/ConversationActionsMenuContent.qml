import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Conversation

// The items of the conversation's ⋯ menu, in their order, for one opening: items that do not
// apply now are taken out, so none shows as a gap or does nothing.
SymbolMenu {
    id: menu

    required property ConversationScreen screen
    readonly property ConversationMenu offered: screen.menu

    objectName: "conversationActionsMenuContent"
    Component.onCompleted: {
        if (!offered.showsResumeAI)
            removeItem(resumeAIItem);
        if (!offered.showsRatingCard)
            removeItem(ratingCardItem);
        if (!offered.pinSupported)
            removeItem(pinItem);
        if (screen.moderation.blockMenuItem === "hidden") {
            removeItem(blockSeparator);
            removeItem(blockItem);
        }
    }

    PlainMenuItem {
        objectName: "internalNoteMenuItem"
        symbol: "lock.fill"
        checkable: true
        checked: menu.screen.composer.isInternalNote
        //: Conversation ⋯ menu switch between a public reply and an internal note
        //% "Internal note"
        text: qsTrId("Internal note")
        onToggled: menu.screen.composer.isInternalNote = checked
    }
    MenuSeparator {
    }
    SymbolMenu {
        id: statusMenu

        objectName: "changeStatusMenu"
        symbol: "flag"
        //: Conversation ⋯ menu: submenu of the statuses
        //% "Change status"
        title: qsTrId("Change status")

        Instantiator {
            model: menu.offered.statusItems
            onObjectAdded: (index, object) => {
                statusMenu.insertItem(index, object);
                object.chosen.connect(menu.screen.actions.updateStatus);
            }
            onObjectRemoved: (index, object) => statusMenu.removeItem(object)

            delegate: PlainMenuItem {
                required property var modelData

                signal chosen(string value)

                // Never a check box nor a submenu: the style's pieces for them are not made.
                indicator: null
                arrow: null

                objectName: "status_" + modelData.status
                symbol: modelData.checked ? "checkmark" : ""
                enabled: !modelData.checked
                text: modelData.label
                onTriggered: chosen(modelData.status)
            }
        }
    }
    SymbolMenu {
        id: assignMenu

        // The team's lines are made when the submenu first opens, not with every ⋯ menu: a team
        // of hundreds would hold up the menu for lines the agent rarely looks at.
        property bool membersWanted: false

        objectName: "assignMenu"
        onAboutToShow: membersWanted = true
        symbol: "person.crop.circle.badge.plus"
        //: Conversation ⋯ menu: submenu of the teammates to assign
        //% "Assign to…"
        title: qsTrId("Assign to…")

        // The team may arrive while the menu is open: then its lines take the no-team line's place.
        // A line not shown takes no room and no keyboard stop.
        PlainMenuItem {
            objectName: "noTeamMembersItem"
            visible: !menu.offered.showsTeam
            height: !menu.offered.showsTeam ? implicitHeight : 0
            enabled: false
            //: Assign submenu when the team list is empty or could not be loaded
            //% "Couldn't load team members"
            text: qsTrId("Couldn't load team members")
        }
        PlainMenuItem {
            //: Assign submenu: the conversation has no assignee
            //% "Unassigned"
            readonly property string unassignedText: qsTrId("Unassigned")
            //: Assign submenu: removes the assignee
            //% "Unassign"
            readonly property string unassignText: qsTrId("Unassign")

            objectName: "unassignMenuItem"
            visible: menu.offered.showsTeam
            height: menu.offered.showsTeam ? implicitHeight : 0
            symbol: menu.offered.hasAssignee ? "" : "checkmark"
            enabled: menu.offered.showsTeam && menu.offered.hasAssignee
            text: menu.offered.hasAssignee ? unassignText : unassignedText
            onTriggered: menu.screen.actions.assign("")
        }
        MenuSeparator {
            objectName: "membersSeparator"
            visible: menu.offered.showsTeam
            height: menu.offered.showsTeam ? implicitHeight : 0
        }
        Instantiator {
            active: assignMenu.membersWanted
            model: menu.offered.assignItems
            onObjectAdded: (index, object) => {
                assignMenu.insertItem(assignMenu.count, object);
                object.chosen.connect(menu.screen.actions.assign);
            }
            onObjectRemoved: (index, object) => assignMenu.removeItem(object)

            delegate: PlainMenuItem {
                required property var modelData

                signal chosen(string value)

                // Never a check box nor a submenu: the style's pieces for them are not made.
                indicator: null
                arrow: null

                objectName: "assign_" + modelData.id
                symbol: modelData.checked ? "checkmark" : ""
                enabled: modelData.enabled
                text: modelData.label
                onTriggered: chosen(modelData.id)
            }
        }
    }
    PlainMenuItem {
        id: resumeAIItem

        objectName: "resumeAIMenuItem"
        symbol: "sparkles"
        //: Conversation ⋯ menu: hands the conversation back to the AI
        //% "Resume AI handling"
        text: qsTrId("Resume AI handling")
        onTriggered: menu.screen.actions.resumeAI()
    }
    PlainMenuItem {
        id: ratingCardItem

        objectName: "sendRatingCardButton"
        symbol: "star.bubble"
        enabled: menu.offered.canSendRatingCard
        //: Conversation ⋯ menu: asks the visitor for a satisfaction rating
        //% "Send rating card"
        text: qsTrId("Send rating card")
        onTriggered: menu.screen.actions.sendRatingCard()
    }
    MenuSeparator {
    }
    PlainMenuItem {
        id: pinItem

        //: Pin a conversation to the top of the inbox
        //% "Pin"
        readonly property string pinText: qsTrId("conversation.pin.pin")
        //: Unpin a conversation
        //% "Unpin"
        readonly property string unpinText: qsTrId("conversation.pin.unpin")

        objectName: "conversationPinButton"
        symbol: menu.offered.isPinned ? "pin.slash" : "pin"
        text: menu.offered.isPinned ? unpinText : pinText
        onTriggered: menu.screen.menu.togglePin()
    }
    PlainMenuItem {
        objectName: "conversationRenameButton"
        symbol: "pencil"
        //: Menu item that opens the rename conversation sheet
        //% "Rename…"
        text: qsTrId("conversation.rename.menu")
        onTriggered: menu.screen.renameRequested()
    }
    MenuSeparator {
    }
    PlainMenuItem {
        objectName: "visitorDetailsMenuItem"
        symbol: "person.text.rectangle"
        //: Conversation ⋯ menu: opens the visitor's profile
        //% "Visitor details"
        text: qsTrId("Visitor details")
        onTriggered: menu.screen.visitorDetailsRequested()
    }
    MenuSeparator {
        id: blockSeparator
    }
    PlainMenuItem {
        id: blockItem

        //: Conversation ⋯ menu item that blocks the visitor (opens a confirmation)
        //% "Block Visitor…"
        readonly property string blockText: qsTrId("moderation.menu.block")
        //: Conversation ⋯ menu item that unblocks a blocked visitor (opens a confirmation)
        //% "Unblock Visitor…"
        readonly property string unblockText: qsTrId("moderation.menu.unblock")

        objectName: menu.screen.moderation.blockMenuItem === "unblock" ? "unblockVisitorMenuItem" : "blockVisitorMenuItem"
        destructive: menu.screen.moderation.blockMenuItem !== "unblock"
        symbol: menu.screen.moderation.blockMenuItem === "unblock" ? "hand.raised.slash" : "hand.raised"
        text: menu.screen.moderation.blockMenuItem === "unblock" ? unblockText : blockText
        onTriggered: menu.screen.moderation.requestBlock()
    }
}
