import QtQuick
import QtQuick.Controls

// A swipeable row that tells a left click from a right one. The swipe delegate takes its
// children's presses whatever the button, so a right click would reach it as a click too: the
// button of the last press tells the two apart.
SwipeDelegate {
    id: row

    property bool pressedWithRightButton: false

    // A left click (or Space) on the row.
    signal activated
    // A right click, at this point of the row.
    signal contextMenuRequested(real x, real y)

    onClicked: {
        const right = pressedWithRightButton;
        pressedWithRightButton = false;
        if (!right)
            activated();
    }

    TapHandler {
        id: rightClick

        acceptedButtons: Qt.RightButton
        onPressedChanged: {
            if (pressed)
                row.pressedWithRightButton = true;
        }
        onTapped: row.contextMenuRequested(rightClick.point.position.x, rightClick.point.position.y)
    }
    TapHandler {
        acceptedButtons: Qt.LeftButton
        onPressedChanged: {
            if (pressed)
                row.pressedWithRightButton = false;
        }
    }
}
