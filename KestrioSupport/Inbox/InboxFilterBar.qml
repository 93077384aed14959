import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.Inbox

// The strip of status chips and the "Unread" chip above the list, and the assignment in force
// with its Clear button.
ColumnLayout {
    id: bar

    required property InboxScreenModel screen

    spacing: 0

    ListView {
        id: strip

        // The status chip last brought to the middle: the first, "All", at the start.
        property int centredStatus: 0

        // A mouse wheel turned over the strip scrolls it sideways, within its margins.
        function scrollSideways(delta: real) {
            const start = originX - leftMargin;
            const end = Math.max(start, originX + contentWidth + rightMargin - width);
            contentX = Math.min(end, Math.max(start, contentX - delta));
        }

        // When another status is chosen, its chip glides to the middle of the strip, as far as the
        // strip's ends allow. Other changes of the filter leave the strip where the agent put it.
        function centreChosenStatus() {
            const chips = bar.screen.statusChips;
            let chosen = chips.length - 1;
            while (chosen >= 0 && !chips[chosen].selected)
                --chosen;
            if (chosen < 0 || chosen === centredStatus)
                return;
            centredStatus = chosen;
            const from = contentX;
            positionViewAtIndex(chosen, ListView.Center);
            const to = contentX;
            if (Math.abs(to - from) < 0.5)
                return;
            glide.stop();
            contentX = from;
            glide.from = from;
            glide.to = to;
            glide.start();
        }

        Layout.fillWidth: true
        Layout.preferredHeight: 36 * TextScale.factor
        orientation: ListView.Horizontal
        spacing: 6
        leftMargin: 16
        rightMargin: 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: bar.screen.statusChips.length + 1
        // The delegate is a component of its own; qmllint 6.4 cannot see the bar's id from it.
        // qmllint disable unqualified
        delegate: Button {
            id: chip

            required property int index
            readonly property bool isUnread: index === bar.screen.statusChips.length
            readonly property var option: isUnread ? null : bar.screen.statusChips[index]
            readonly property bool selected: isUnread ? bar.screen.unreadOnly : option.selected
            //% "Unread"
            readonly property string unreadText: qsTrId("Unread")

            y: (ListView.view.height - height) / 2
            objectName: isUnread ? "filterChip.Unread" : option.identifier
            checkable: true
            checked: selected
            text: isUnread ? (bar.screen.unreadCountText === "" ? unreadText : unreadText + "  " + bar.screen.unreadCountText) : option.label
            font.pixelSize: 12 * TextScale.factor
            // Tabbing to a chip past the strip's edge scrolls it into view.
            onActiveFocusChanged: {
                if (activeFocus)
                    ListView.view.positionViewAtIndex(index, ListView.Contain);
            }
            onClicked: {
                // A click toggles a checkable button by itself; the filter alone says what is checked.
                checked = Qt.binding(() => chip.selected);
                if (isUnread)
                    bar.screen.unreadOnly = !bar.screen.unreadOnly;
                else
                    bar.screen.tapStatusChip(index);
            }
        }

        // qmllint enable unqualified
        WheelHandler {
            onWheel: event => strip.scrollSideways(event.pixelDelta.x || event.pixelDelta.y || event.angleDelta.x || event.angleDelta.y)
        }
        NumberAnimation {
            id: glide

            target: strip
            property: "contentX"
            duration: 200
            easing.type: Easing.OutQuad
        }
        Connections {
            function onStatusChipsChanged() {
                strip.centreChosenStatus();
            }

            target: bar.screen
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.bottomMargin: 8
        visible: bar.screen.assignment !== 0
        spacing: 6

        SymbolImage {
            symbol: "line.3.horizontal.decrease"
            size: 11 * TextScale.factor
            color: Theme.secondaryInk
        }
        Label {
            Layout.fillWidth: true
            text: bar.screen.assignmentLabels[bar.screen.assignment] ?? ""
            color: palette.placeholderText
            font.pixelSize: 11 * TextScale.factor
        }
        Button {
            objectName: "clearAssignmentFilter"
            flat: true
            //% "Clear"
            text: qsTrId("Clear")
            font.pixelSize: 11 * TextScale.factor
            onClicked: bar.screen.assignment = 0
        }
    }
}
