import QtQuick
import Kestrio

// The filled background of a form's main button, faded while the button is disabled.
Rectangle {
    radius: 10
    color: Theme.primaryInk
    opacity: enabled ? 1 : 0.35
}
