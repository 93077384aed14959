import QtQuick
import QtQuick.Controls
import Kestrio.Controls

// The window's menu bar. Each command acts through the command center on the screen on display,
// and is enabled only while a screen that handles it is shown.
MenuBar {
    id: menuBar

    // Puts a menu's commands in it the first time it opens (null for a separator). Its items, with
    // their indicators and images, are made then instead of with the window: its first frame waits
    // for none of them. The commands themselves are made with the window, so that their shortcuts
    // work before any menu has opened.
    function fill(menu, commands) {
        if (menu.count > 0)
            return;
        for (const command of commands) {
            if (command)
                menu.addAction(command);
            else
                menu.addItem(separator.createObject(null));
        }
    }

    Action {
        id: settingsAction
        objectName: "menu.settings"
        //: Menu command, shortcut Ctrl+,
        //% "Settings…"
        text: qsTrId("mac.menu.settings")
        shortcut: "Ctrl+,"
        enabled: CommandCenter.hasSettings
        onTriggered: CommandCenter.openSettings()
    }
    Action {
        id: quitAction
        objectName: "menu.quit"
        //: Menu command that ends the program, shortcut Ctrl+Q
        //% "Quit Kestrio"
        text: qsTrId("mac.menu.quit")
        shortcut: "Ctrl+Q"
        onTriggered: Qt.quit()
    }
    Action {
        id: searchConversationsAction
        objectName: "menu.searchConversations"
        //: Menu command, shortcut Ctrl+F
        //% "Search Conversations"
        text: qsTrId("mac.menu.searchConversations")
        shortcut: "Ctrl+F"
        enabled: CommandCenter.hasInbox
        onTriggered: CommandCenter.focusSearchField()
    }
    Action {
        id: refreshAction
        objectName: "menu.refresh"
        //: Menu command, shortcut Ctrl+R
        //% "Refresh"
        text: qsTrId("mac.menu.refresh")
        shortcut: "Ctrl+R"
        enabled: CommandCenter.hasInbox
        onTriggered: CommandCenter.refresh()
    }
    Action {
        id: replyAction
        objectName: "menu.reply"
        //: Menu command, shortcut Shift+Ctrl+R
        //% "Reply"
        text: qsTrId("mac.menu.reply")
        shortcut: "Shift+Ctrl+R"
        enabled: CommandCenter.hasComposer
        onTriggered: CommandCenter.reply()
    }
    Action {
        id: sendReplyAction
        objectName: "menu.sendReply"
        //: Menu command, shortcut Ctrl+Return
        //% "Send Reply"
        text: qsTrId("mac.menu.sendReply")
        shortcut: "Ctrl+Return"
        enabled: CommandCenter.hasComposer
        onTriggered: CommandCenter.sendReply()
    }
    Action {
        id: nextConversationAction
        objectName: "menu.nextConversation"
        //: Menu command, shortcut Alt+Down
        //% "Next Conversation"
        text: qsTrId("mac.menu.nextConversation")
        shortcut: "Alt+Down"
        enabled: CommandCenter.hasInbox
        onTriggered: CommandCenter.nextConversation()
    }
    Action {
        id: previousConversationAction
        objectName: "menu.previousConversation"
        //: Menu command, shortcut Alt+Up
        //% "Previous Conversation"
        text: qsTrId("mac.menu.previousConversation")
        shortcut: "Alt+Up"
        enabled: CommandCenter.hasInbox
        onTriggered: CommandCenter.previousConversation()
    }
    Action {
        id: contactSupportAction
        objectName: "menu.contactSupport"
        //% "Contact Support"
        text: qsTrId("Contact Support")
        onTriggered: AppLinks.openExternalLink(AppLinks.contactSupport)
    }
    Action {
        id: privacyPolicyAction
        objectName: "menu.privacyPolicy"
        //% "Privacy Policy"
        text: qsTrId("Privacy Policy")
        onTriggered: AppLinks.openExternalLink(AppLinks.privacyPolicy)
    }
    Action {
        id: termsOfServiceAction
        objectName: "menu.termsOfService"
        //% "Terms of Service"
        text: qsTrId("Terms of Service")
        onTriggered: AppLinks.openExternalLink(AppLinks.termsOfService)
    }

    Component {
        id: separator

        MenuSeparator {
        }
    }
    Menu {
        id: appMenu
        objectName: "menu.app"
        //% "Kestrio"
        title: qsTrId("menu.app")

        onAboutToShow: menuBar.fill(appMenu, [settingsAction, null, quitAction])
    }
    Menu {
        id: editMenu
        objectName: "menu.edit"
        //% "Edit"
        title: qsTrId("menu.edit")

        onAboutToShow: menuBar.fill(editMenu, [searchConversationsAction])
    }
    Menu {
        id: viewMenu
        objectName: "menu.view"
        //% "View"
        title: qsTrId("menu.view")

        onAboutToShow: menuBar.fill(viewMenu, [refreshAction])
    }
    Menu {
        id: conversationMenu
        objectName: "menu.conversation"
        //% "Conversation"
        title: qsTrId("mac.menu.conversation")

        onAboutToShow: menuBar.fill(conversationMenu, [replyAction, sendReplyAction, null, nextConversationAction, previousConversationAction])
    }
    Menu {
        id: helpMenu
        objectName: "menu.help"
        //% "Help"
        title: qsTrId("menu.help")

        onAboutToShow: menuBar.fill(helpMenu, [contactSupportAction, null, privacyPolicyAction, termsOfServiceAction])
    }
}
