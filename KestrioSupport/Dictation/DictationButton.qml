import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Dictation

// The composer's microphone: a click starts a recording, a click on the square stops it, and a
// spinner shows while consent, the microphone or the transcript is awaited. Clicking leaves the
// keyboard focus in the reply, whose caret the transcript goes to.
SymbolToolButton {
    id: button

    required property DictationController controller
    readonly property bool recording: button.controller.phase === DictationController.Recording
    readonly property bool waiting: button.controller.isBusy

    objectName: "dictationButton"
    implicitWidth: 32
    implicitHeight: 32
    padding: 0
    focusPolicy: Qt.TabFocus
    enabled: !button.waiting
    symbol: button.waiting ? "" : (button.recording ? "stop.fill" : "mic")
    icon.color: button.recording ? Theme.errorInk : Theme.secondaryInk
    icon.width: button.recording ? 18 : 20
    icon.height: button.recording ? 18 : 20
    text: button.controller.accessibleName
    onClicked: button.controller.tap()
    Component.onDestruction: {
        if (button.controller)
            button.controller.handleDisappear();
    }

    BusyIndicator {
        anchors.centerIn: parent
        width: 22
        height: 22
        running: button.waiting
        visible: running
    }
}
