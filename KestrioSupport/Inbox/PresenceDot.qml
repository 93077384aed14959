import QtQuick
import Kestrio.Controls
import Kestrio.Inbox

// The visitor's presence as a coloured dot: green online, orange away, grey offline.
Rectangle {
    id: dot

    // "online", "away" or "offline".
    required property string state

    implicitWidth: 8 * TextScale.factor
    implicitHeight: implicitWidth
    radius: width / 2
    color: state === "online" ? "#34c759" : state === "away" ? "#ff9500" : "#8e8e93"
    Accessible.role: Accessible.Graphic
    Accessible.name: ConversationRowClock.presenceLabel(state)
}
