import QtQuick
import QtQuick.Controls
import Kestrio.Controls

// A small capsule with a domain's name, beside a workspace that lives on it.
Label {
    id: badge

    //! The domain's name, as the server library gives it.
    required property string name

    leftPadding: 7
    rightPadding: 7
    topPadding: 2
    bottomPadding: 2
    text: badge.name
    textFormat: Text.PlainText
    elide: Text.ElideMiddle
    maximumLineCount: 1
    font.pixelSize: 11 * TextScale.factor
    font.weight: Font.DemiBold
    color: palette.placeholderText
    Accessible.name: qsTrId("auth.server.caption").arg(badge.name)

    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(Theme.greyAccent.r, Theme.greyAccent.g, Theme.greyAccent.b, 0.15)
    }
}
