import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.SignIn

// The sentence under the sign-in form: signing in means agreeing to the terms and the privacy
// policy, both linked. Built from five translated parts, so each language orders the words itself.
Label {
    objectName: "loginLegalNotice"
    text: LoginLegalText.styledText([
            //: Legal notice, part 1 of 5. Keep the trailing space in languages that put spaces between words.
            //% "By signing in, you agree to our "
            qsTrId("login.legal.prefix"),
            //: Legal notice, part 2 of 5: link to the Terms of Service
            //% "Terms of Service"
            qsTrId("login.legal.terms"),
            //: Legal notice, part 3 of 5. Keep both spaces in languages that use spaces.
            //% " and "
            qsTrId("login.legal.and"),
            //: Legal notice, part 4 of 5: link to the Privacy Policy
            //% "Privacy Policy"
            qsTrId("login.legal.privacy"),
            //: Legal notice, part 5 of 5: the end of the sentence
            //% "."
            qsTrId("login.legal.suffix")])
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: 12
    color: palette.placeholderText
    linkColor: palette.placeholderText
    onLinkActivated: link => AppLinks.openExternalLink(link)

    HoverHandler {
        cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
