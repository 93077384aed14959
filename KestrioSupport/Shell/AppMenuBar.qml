import QtQuick
import QtQuick.Controls
import Kestrio.Controls

// The window's menu bar. Each command acts through the command center on the screen on display,
// and is enabled only while a screen that handles it is shown.
MenuBar {
    id: menuBar

    Menu {
        objectName: "menu.app"
        //% "Kestrio"
        title: qsTrId("menu.app")

        Action {
            objectName: "menu.settings"
            //: Menu command, shortcut Ctrl+,
            //% "Settings…"
            text: qsTrId("mac.menu.settings")
            shortcut: "Ctrl+,"
            enabled: CommandCenter.hasSettings
            onTriggered: CommandCenter.openSettings()
        }
        MenuSeparator {
        }
        Action {
            objectName: "menu.quit"
            //: Menu command that ends the program, shortcut Ctrl+Q
            //% "Quit Kestrio"
            text: qsTrId("mac.menu.quit")
            shortcut: "Ctrl+Q"
            onTriggered: Qt.quit()
        }
    }
    Menu {
        objectName: "menu.edit"
        //% "Edit"
        title: qsTrId("menu.edit")

        Action {
            objectName: "menu.searchConversations"
            //: Menu command, shortcut Ctrl+F
            //% "Search Conversations"
            text: qsTrId("mac.menu.searchConversations")
            shortcut: "Ctrl+F"
            enabled: CommandCenter.hasInbox
            onTriggered: CommandCenter.focusSearchField()
        }
    }
    Menu {
        objectName: "menu.view"
        //% "View"
        title: qsTrId("menu.view")

        Action {
            objectName: "menu.refresh"
            //: Menu command, shortcut Ctrl+R
            //% "Refresh"
            text: qsTrId("mac.menu.refresh")
            shortcut: "Ctrl+R"
            enabled: CommandCenter.hasInbox
            onTriggered: CommandCenter.refresh()
        }
    }
    Menu {
        objectName: "menu.conversation"
        //% "Conversation"
        title: qsTrId("mac.menu.conversation")

        Action {
            objectName: "menu.reply"
            //: Menu command, shortcut Shift+Ctrl+R
            //% "Reply"
            text: qsTrId("mac.menu.reply")
            shortcut: "Shift+Ctrl+R"
            enabled: CommandCenter.hasComposer
            onTriggered: CommandCenter.reply()
        }
        Action {
            objectName: "menu.sendReply"
            //: Menu command, shortcut Ctrl+Return
            //% "Send Reply"
            text: qsTrId("mac.menu.sendReply")
            shortcut: "Ctrl+Return"
            enabled: CommandCenter.hasComposer
            onTriggered: CommandCenter.sendReply()
        }
        MenuSeparator {
        }
        Action {
            objectName: "menu.nextConversation"
            //: Menu command, shortcut Alt+Down
            //% "Next Conversation"
            text: qsTrId("mac.menu.nextConversation")
            shortcut: "Alt+Down"
            enabled: CommandCenter.hasInbox
            onTriggered: CommandCenter.nextConversation()
        }
        Action {
            objectName: "menu.previousConversation"
            //: Menu command, shortcut Alt+Up
            //% "Previous Conversation"
            text: qsTrId("mac.menu.previousConversation")
            shortcut: "Alt+Up"
            enabled: CommandCenter.hasInbox
            onTriggered: CommandCenter.previousConversation()
        }
    }
    Menu {
        objectName: "menu.help"
        //% "Help"
        title: qsTrId("menu.help")

        Action {
            objectName: "menu.contactSupport"
            //% "Contact Support"
            text: qsTrId("Contact Support")
            onTriggered: AppLinks.openExternalLink(AppLinks.contactSupport)
        }
        MenuSeparator {
        }
        Action {
            objectName: "menu.privacyPolicy"
            //% "Privacy Policy"
            text: qsTrId("Privacy Policy")
            onTriggered: AppLinks.openExternalLink(AppLinks.privacyPolicy)
        }
        Action {
            objectName: "menu.termsOfService"
            //% "Terms of Service"
            text: qsTrId("Terms of Service")
            onTriggered: AppLinks.openExternalLink(AppLinks.termsOfService)
        }
    }
}
