import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.AIConsent
import Kestrio.Controls

// "Privacy details ↗": opens the app's privacy page in the browser.
AbstractButton {
    id: link

    focusPolicy: Qt.StrongFocus
    //: Link on the third-party AI notice that opens the app privacy page
    //% "Privacy details"
    text: qsTrId("aiConsent.privacyLink")
    onClicked: AIConsentCenter.openPrivacyDetails()

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: RowLayout {
        spacing: 4

        Label {
            text: link.text
            color: Theme.link
            font.pixelSize: 13 * TextScale.factor
            font.weight: Font.Medium
            font.underline: link.visualFocus
        }
        SymbolImage {
            symbol: "arrow.up.right.square"
            size: 12 * TextScale.factor
            color: Theme.link
        }
    }
}
