import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// A teammate who can become the workspace's owner: the name (the e-mail address below it when the
// name is set), the role, and whether they are the one chosen. Names and addresses are the
// server's, so they are plain text.
ItemDelegate {
    id: row

    required property var candidate
    property bool selected

    objectName: "deleteAccountSuccessorRow-" + candidate.id
    Layout.fillWidth: true
    // Tab reaches it, and Return presses it.
    focusPolicy: Qt.StrongFocus
    leftPadding: 16
    rightPadding: 16
    text: candidate.name
    Accessible.name: candidate.roleLabel !== "" ? candidate.name + ", " + candidate.roleLabel : candidate.name
    Accessible.description: candidate.showsEmail ? candidate.email : ""
    Accessible.checkable: true
    Accessible.checked: selected

    contentItem: RowLayout {
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                Layout.fillWidth: true
                text: row.candidate.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                visible: row.candidate.showsEmail
                text: row.candidate.email
                textFormat: Text.PlainText
                color: palette.placeholderText
                font.pixelSize: 11 * TextScale.factor
                elide: Text.ElideRight
            }
        }
        Label {
            visible: row.candidate.roleLabel !== ""
            text: row.candidate.roleLabel
            color: palette.placeholderText
            font.pixelSize: 11 * TextScale.factor
        }
        SymbolImage {
            visible: row.selected
            symbol: "checkmark.circle.fill"
            color: Theme.primaryInk
        }
        Rectangle {
            visible: !row.selected
            implicitWidth: 16 * TextScale.factor
            implicitHeight: implicitWidth
            radius: width / 2
            color: "transparent"
            border.color: palette.mid
            border.width: 1
            Accessible.ignored: true
        }
    }

    DelegateFocusFrame {
        control: row
    }
}
