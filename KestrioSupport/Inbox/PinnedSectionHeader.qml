import QtQuick
import Kestrio.Controls

// The header above the pinned conversations and above the others. Never selectable.
Item {
    id: header

    // "pinned" or "others".
    required property string kind

    implicitHeight: row.implicitHeight + 32 + 10
    objectName: kind === "pinned" ? "inboxSectionHeader.pinned" : "inboxSectionHeader.others"
    Accessible.role: Accessible.Heading
    Accessible.name: title.text

    // Anchored rather than placed, so that a mirrored layout puts it at the right.
    Row {
        id: row

        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.top: parent.top
        anchors.topMargin: 32
        spacing: 4

        SymbolImage {
            objectName: "pinnedSectionSymbol"
            anchors.verticalCenter: title.verticalCenter
            visible: header.kind === "pinned"
            symbol: "pin.fill"
            size: 12 * TextScale.factor
            color: Theme.secondaryInk
        }
        Text {
            id: title

            //: Inbox section header for pinned conversations
            //% "Pinned"
            readonly property string pinnedTitle: qsTrId("conversation.pin.section")
            //: Inbox section header for the non-pinned conversations
            //% "Conversations"
            readonly property string othersTitle: qsTrId("conversation.pin.otherSection")

            text: header.kind === "pinned" ? pinnedTitle : othersTitle
            color: palette.placeholderText
            font.pixelSize: 11 * TextScale.factor
            font.weight: Font.DemiBold
        }
    }
}
