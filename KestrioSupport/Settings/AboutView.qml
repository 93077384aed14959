import QtQuick
import QtQuick.Layouts
import Kestrio.Controls

// The About page: the app, its version and build and who provides it, then the legal pages on the
// product's web site.
SettingsPage {
    id: page

    //% "About"
    title: qsTrId("About")
    objectName: "aboutScreen"

    ColumnLayout {
        width: page.availableWidth - 32
        x: 16
        spacing: 18

        SettingsSection {
            Layout.topMargin: 18
            //% "About"
            header: qsTrId("About")
            //% "Include the version number when you report a problem — it is the only way to tell which build you are running."
            footer: qsTrId("Include the version number when you report a problem — it is the only way to tell which build you are running.")

            SettingsValueRow {
                //% "App"
                label: qsTrId("App")
                value: AppBuild.appName
            }
            SettingsValueRow {
                objectName: "aboutVersionRow"
                //% "Version"
                label: qsTrId("Version")
                value: AppBuild.versionText
            }
            SettingsValueRow {
                //% "Provided by"
                label: qsTrId("Provided by")
                value: AppBuild.providerName
            }
        }
        SettingsSection {
            //% "Legal"
            header: qsTrId("Legal")

            ExternalLinkRow {
                objectName: "termsLink"
                symbol: "doc.text"
                //% "Terms of Service"
                text: qsTrId("Terms of Service")
                url: AppLinks.termsOfService
            }
            ExternalLinkRow {
                objectName: "privacyLink"
                symbol: "hand.raised"
                //% "Privacy Policy"
                text: qsTrId("Privacy Policy")
                url: AppLinks.privacyPolicy
            }
            ExternalLinkRow {
                objectName: "appPrivacyLink"
                symbol: "iphone"
                //% "App Privacy"
                text: qsTrId("App Privacy")
                url: AppLinks.appPrivacy
            }
        }
    }
}
