import QtQuick
import Kestrio.AIConsent

// What one feature sends to the outside AI service: "dictation" or "translation".
AIConsentInfoRow {
    required property string purpose

    objectName: purpose === "dictation" ? "aiConsentDictationRow" : "aiConsentTranslationRow"
    symbol: purpose === "dictation" ? "mic" : "translate"
    title: purpose === "dictation" ?
    //: Third-party AI notice: heading of the dictation (voice to text) row
    //% "Dictation"
    qsTrId("aiConsent.dictation.title") :
    //: Third-party AI notice: heading of the translation row
    //% "Translate"
    qsTrId("aiConsent.translation.title")
    text: purpose === "dictation" ?
    //: Third-party AI notice: what dictation sends and to whom
    //% "When you click the microphone, your voice recording is sent to OpenAI to turn it into text. Kestrio doesn’t keep the recording."
    qsTrId("aiConsent.dictation.body") :
    //: Third-party AI notice: what translation sends and to whom
    //% "When you click Translate, the message or draft you chose is sent to OpenAI to translate it. It may include your customer’s name or other details."
    qsTrId("aiConsent.translation.body")
}
