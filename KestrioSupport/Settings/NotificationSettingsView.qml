import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.Session
import Kestrio.Settings

// The Notifications page: push on or off, what notifies, the daily quiet hours and a mute the
// server reports. Every change shows at once and saves itself; a change still waiting goes out
// when the page closes.
SettingsPage {
    id: page

    required property AppSession session
    readonly property NotificationSettingsViewModel model: preferences
    //% "No notifications between these times, in %1. An end time earlier than the start time means the window crosses midnight."
    readonly property string quietHoursFooter: qsTrId("No notifications between these times, in %1. An end time earlier than the start time means the window crosses midnight.").arg(preferences.dndTimezone)
    //% "Silence notifications during a fixed window each day."
    readonly property string quietHoursOffFooter: qsTrId("Silence notifications during a fixed window each day.")

    //% "Notifications"
    title: qsTrId("Notifications")
    busy: preferences.isSaving
    objectName: "notificationSettingsScreen"
    Component.onCompleted: preferences.reload()
    Component.onDestruction: preferences.flush()

    NotificationSettingsViewModel {
        id: preferences

        session: page.session
    }
    ColumnLayout {
        width: page.availableWidth - 32
        x: 16
        spacing: 18

        Item {
            Layout.preferredHeight: 2
        }
        BusyIndicator {
            objectName: "notificationSettingsProgress"
            Layout.alignment: Qt.AlignHCenter
            visible: preferences.isLoading
            running: visible
        }
        ColumnLayout {
            objectName: "notificationSettingsFailure"
            Layout.fillWidth: true
            Layout.topMargin: 24
            Layout.bottomMargin: 24
            visible: !preferences.isLoading && !preferences.hasPreferences
            spacing: 12

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: palette.placeholderText
                //: Notification settings failed to load
                //% "Couldn’t load your notification settings"
                text: preferences.loadError !== "" ? preferences.loadError : qsTrId("notifications.loadFailed")
            }
            Button {
                objectName: "notificationSettingsReloadButton"
                Layout.alignment: Qt.AlignHCenter
                //% "Reload"
                text: qsTrId("Reload")
                onClicked: preferences.reload()
            }
        }
        SettingsSection {
            visible: !preferences.isLoading && preferences.hasPreferences
            //% "Turn this off to stop all push notifications on every device signed in to this account."
            footer: qsTrId("Turn this off to stop all push notifications on every device signed in to this account.")

            SettingsSwitch {
                objectName: "pushEnabledToggle"
                //% "Push notifications"
                text: qsTrId("Push notifications")
                checked: preferences.pushEnabled
                onToggled: preferences.pushEnabled = checked
            }
        }
        SettingsSection {
            visible: !preferences.isLoading && preferences.hasPreferences && preferences.pushEnabled
            //% "What to notify me about"
            header: qsTrId("What to notify me about")

            SettingsSwitch {
                objectName: "assignedOnlyToggle"
                //% "Only conversations assigned to me"
                text: qsTrId("Only conversations assigned to me")
                checked: preferences.assignedOnly
                onToggled: preferences.assignedOnly = checked
            }
            SettingsSwitch {
                objectName: "muteAiHandledToggle"
                //% "Mute conversations the AI is handling"
                text: qsTrId("Mute conversations the AI is handling")
                checked: preferences.muteAiHandled
                onToggled: preferences.muteAiHandled = checked
            }
        }
        SettingsSection {
            visible: !preferences.isLoading && preferences.hasPreferences && preferences.pushEnabled
            footer: preferences.dndEnabled ? page.quietHoursFooter : page.quietHoursOffFooter

            SettingsSwitch {
                objectName: "dndToggle"
                //% "Do not disturb"
                text: qsTrId("Do not disturb")
                checked: preferences.dndEnabled
                onToggled: preferences.dndEnabled = checked
            }
            TimePicker {
                objectName: "dndStartPicker"
                visible: preferences.dndEnabled
                //% "From"
                label: qsTrId("From")
                minutes: preferences.dndStartMinutes
                onMoved: picked => preferences.dndStartMinutes = picked
            }
            TimePicker {
                objectName: "dndEndPicker"
                visible: preferences.dndEnabled
                //% "To"
                label: qsTrId("To")
                minutes: preferences.dndEndMinutes
                onMoved: picked => preferences.dndEndMinutes = picked
            }
        }
        SettingsSection {
            visible: !preferences.isLoading && preferences.hasPreferences && preferences.isMuted
            //% "Temporarily muted"
            header: qsTrId("Temporarily muted")

            SettingsValueRow {
                //% "Until"
                label: qsTrId("Until")
                value: preferences.muteUntilText
            }
            Button {
                objectName: "resumeNotificationsButton"
                Layout.fillWidth: true
                flat: true
                //% "Resume notifications now"
                text: qsTrId("Resume notifications now")
                onClicked: preferences.resumeNotifications()
            }
        }
        Label {
            objectName: "notificationSaveError"
            Layout.fillWidth: true
            visible: preferences.hasPreferences && preferences.saveError !== ""
            text: "⚠ " + preferences.saveError
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.orangeAccent
            font.pixelSize: 12 * TextScale.factor
        }
    }
}
