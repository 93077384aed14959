import QtQuick
import QtQuick.Layouts
import Kestrio.AIConsent

// What the AI features send and where: the two features (the one named first on top), how long the
// service may keep the content, and what a domain the agent connected does instead.
ColumnLayout {
    id: explanations

    // "dictation" or "translation".
    property string firstPurpose: "dictation"
    // The identifier of the row about connected domains, which differs by screen.
    required property string otherDomainRowName

    spacing: 16

    AIConsentPurposeRow {
        Layout.fillWidth: true
        purpose: explanations.firstPurpose === "translation" ? "translation" : "dictation"
    }
    AIConsentPurposeRow {
        Layout.fillWidth: true
        purpose: explanations.firstPurpose === "translation" ? "dictation" : "translation"
    }
    AIConsentInfoRow {
        Layout.fillWidth: true
        symbol: "hand.raised"
        //: Third-party AI notice: retention and how to withdraw consent. Use the app's own names for Settings and AI Features.
        //% "OpenAI may keep this content for a limited time to prevent abuse. You can turn this off anytime in Settings › AI Features."
        text: qsTrId("aiConsent.retention")
    }
    AIConsentInfoRow {
        objectName: explanations.otherDomainRowName
        Layout.fillWidth: true
        symbol: "network"
        //: Third-party AI notice and Settings › AI Features: what happens on a domain the user connected (Connect Domain) instead of the default Kestrio domain. Use the app's own words for “domain you connected”, Dictation and Translate.
        //% "If you use a workspace on a domain you connected, Dictation and Translate go to that domain instead, and its operator decides which AI service is used."
        text: qsTrId("aiConsent.otherDomain")
    }
}
