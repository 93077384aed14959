import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// A label and its value, side by side when both fit the row and the value stacked under the label
// otherwise, with an optional small note under the value. A right click anywhere in the row offers
// Copy when the row has something to copy. Values come from the visitor: always plain text.
Control {
    id: row

    required property string label
    required property string value
    required property string note
    required property bool noteVerified
    required property bool monospaced
    required property bool compact
    // The most lines the value takes; 0 for no limit.
    required property int lineLimit
    required property bool copyable
    // 0, 1 or 2 levels in.
    required property int depth

    signal copyRequested

    readonly property bool sideBySide: labelMetrics.advanceWidth + 24 + valueMetrics.advanceWidth <= availableWidth

    leftPadding: 16 + 14 * depth
    rightPadding: 16
    topPadding: 6
    bottomPadding: 6
    Accessible.name: label + ", " + value

    contentItem: GridLayout {
        columns: row.sideBySide ? 2 : 1
        columnSpacing: 12
        rowSpacing: 3

        Label {
            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
            text: row.label
            textFormat: Text.PlainText
            color: palette.placeholderText
            font.pixelSize: 13 * TextScale.factor
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: row.value
                textFormat: Text.PlainText
                horizontalAlignment: row.sideBySide ? Text.AlignRight : Text.AlignLeft
                wrapMode: Text.Wrap
                maximumLineCount: row.lineLimit > 0 ? row.lineLimit : 2147483647
                elide: row.lineLimit > 0 ? Text.ElideRight : Text.ElideNone
                font.pixelSize: (row.compact ? 11 : 13) * TextScale.factor
                font.family: row.monospaced ? "monospace" : row.font.family
            }
            Label {
                Layout.fillWidth: true
                visible: row.note !== ""
                text: (row.noteVerified ? "✓ " : "") + row.note
                textFormat: Text.PlainText
                horizontalAlignment: row.sideBySide ? Text.AlignRight : Text.AlignLeft
                wrapMode: Text.Wrap
                color: row.noteVerified ? Theme.greenAccent : palette.placeholderText
                font.pixelSize: 10 * TextScale.factor
            }
        }
    }

    // The one-line widths that decide whether label and value fit side by side.
    TextMetrics {
        id: labelMetrics

        text: row.label
        font.pixelSize: 13 * TextScale.factor
    }
    TextMetrics {
        id: valueMetrics

        text: row.value
        font.pixelSize: (row.compact ? 11 : 13) * TextScale.factor
        font.family: row.monospaced ? "monospace" : row.font.family
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: row.copyable
        onTapped: copyMenu.popup()
    }
    Menu {
        id: copyMenu

        PlainMenuItem {
            objectName: "visitorCopyMenuItem"
            //: Long-press menu on a visitor profile value: copy it to the clipboard
            //% "Copy"
            text: qsTrId("visitor.copy")
            onTriggered: row.copyRequested()
        }
    }
}
