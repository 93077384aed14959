import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// One earlier conversation of the visitor: its status, "Current" for the one the profile was opened
// from, the time of its last message and a two-line preview. Clicking opens it, except the current one.
ItemDelegate {
    id: row

    required property string statusText
    required property string tone
    required property string timeText
    required property string preview
    required property bool isCurrent

    readonly property color tint: {
        switch (tone) {
        case "open":
            return Theme.blueAccent;
        case "pending":
            return Theme.orangeAccent;
        case "resolved":
            return Theme.greenAccent;
        default:
            return palette.placeholderText;
        }
    }

    enabled: !isCurrent
    focusPolicy: Qt.StrongFocus
    leftPadding: 16
    rightPadding: 16
    Accessible.name: statusText + ", " + timeText + ", " + preview

    contentItem: ColumnLayout {
        spacing: 5

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Label {
                leftPadding: 6
                rightPadding: 6
                topPadding: 2
                bottomPadding: 2
                text: row.statusText
                textFormat: Text.PlainText
                color: row.tint
                font.pixelSize: 10 * TextScale.factor
                font.weight: Font.Medium

                background: Rectangle {
                    radius: 4
                    color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.15)
                }
            }
            Label {
                visible: row.isCurrent
                //% "Current"
                text: qsTrId("Current")
                color: palette.placeholderText
                font.pixelSize: 10 * TextScale.factor
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 4
            }
            Label {
                text: row.timeText
                textFormat: Text.PlainText
                color: palette.placeholderText
                font.pixelSize: 11 * TextScale.factor
            }
        }
        Label {
            Layout.fillWidth: true
            text: row.preview
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: row.isCurrent ? palette.placeholderText : palette.text
            font.pixelSize: 13 * TextScale.factor
        }
    }

    DelegateFocusFrame {
        control: row
    }
}
