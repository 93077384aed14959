import QtQuick

// The filled background of a form's main button, in the text colour of the window (dark on light,
// light on dark), faded while the button is disabled.
Rectangle {
    radius: 10
    color: palette.windowText
    opacity: enabled ? 1 : 0.35
}
