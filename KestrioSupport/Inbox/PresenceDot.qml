import QtQuick
import Kestrio.Controls
import Kestrio.Inbox

// The visitor's presence as a coloured dot: green online, orange away, grey offline.
Rectangle {
    id: dot

    // "online", "away" or "offline".
    required property string presence

    implicitWidth: 8 * TextScale.factor
    implicitHeight: implicitWidth
    radius: width / 2
    color: presence === "online" ? Theme.presenceOnline : presence === "away" ? Theme.presenceAway : Theme.greyAccent
    Accessible.role: Accessible.Graphic
    Accessible.name: ConversationRowClock.presenceLabel(presence)
}
