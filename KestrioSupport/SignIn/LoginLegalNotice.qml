import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.SignIn

// The sentence under the sign-in form: signing in means agreeing to the terms and the privacy
// policy, both linked. Built from five translated parts, so each language orders the words itself.
// Tab walks through the two links (the focused one is bold); Return, Enter or Space opens it.
Label {
    id: notice

    readonly property var parts: [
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
        qsTrId("login.legal.suffix")]
    //! The link the keyboard is on: 0 the terms, 1 the privacy policy; -1 without the focus.
    property int focusedLink: -1

    // Moves to the other link, or out of the notice (false) past either end.
    function moveFocus(step) {
        const next = notice.focusedLink + step;
        if (next < 0 || next > 1)
            return false;
        notice.focusedLink = next;
        return true;
    }

    function openFocusedLink() {
        if (notice.focusedLink >= 0)
            AppLinks.openExternalLink(notice.focusedLink === 0 ? AppLinks.termsOfService : AppLinks.privacyPolicy);
    }

    objectName: "loginLegalNotice"
    text: LoginLegalText.styledText(notice.parts, notice.focusedLink)
    textFormat: Text.StyledText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: 12
    color: palette.placeholderText
    linkColor: palette.placeholderText
    activeFocusOnTab: true
    Accessible.role: Accessible.StaticText
    Accessible.name: notice.parts.join("")
    onActiveFocusChanged: notice.focusedLink = activeFocus ? 0 : -1
    onLinkActivated: link => AppLinks.openExternalLink(link)
    Keys.onTabPressed: event => {
        event.accepted = notice.moveFocus(1);
    }
    Keys.onBacktabPressed: event => {
        event.accepted = notice.moveFocus(-1);
    }
    Keys.onReturnPressed: notice.openFocusedLink()
    Keys.onEnterPressed: notice.openFocusedLink()
    Keys.onSpacePressed: notice.openFocusedLink()

    HoverHandler {
        cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
