#pragma once

namespace AppTest {

//! Every row of a message list stacked in one window, in the colours of the palette asked for, with
//! what the screen acts on as the window's properties.
inline constexpr auto messageRowsHarness = R"(
import QtQuick
import QtQuick.Controls
import Kestrio.Messages

ApplicationWindow {
    id: window

    required property var rows
    required property bool dark
    //! Reports and deletes.
    property bool handlesActions: false
    property bool canReply: false
    property bool replyIsInternal: false
    property bool canFlag: false

    width: 760
    height: Math.max(200, list.implicitHeight + 32)
    visible: true
    color: dark ? "#1c1c1e" : "#ffffff"
    palette.window: dark ? "#1c1c1e" : "#ffffff"
    palette.windowText: dark ? "#f2f2f7" : "#111111"
    palette.text: dark ? "#f2f2f7" : "#111111"
    palette.placeholderText: dark ? "#8e8e93" : "#6e6e73"
    palette.mid: dark ? "#3a3a3c" : "#c6c6c8"

    Column {
        id: list

        x: 16
        y: 16
        width: window.width - 32
        spacing: 10

        Repeater {
            model: window.rows

            delegate: MessageRowChooser {
                rowWidth: list.width
                canReport: window.handlesActions
                canDelete: window.handlesActions
                canReply: window.canReply
                replyIsInternal: window.replyIsInternal
                canFlag: window.canFlag
            }
        }
    }
}
)";

} // namespace AppTest
