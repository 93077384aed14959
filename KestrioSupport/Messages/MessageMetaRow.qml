import QtQuick
import Kestrio.Messages

// The small line under a bubble: the sender's role and the message's age, then its read mark.
Row {
    id: meta

    required property messageRowContent message

    spacing: 6

    Text {
        objectName: "messageMetaTime"
        anchors.verticalCenter: parent.verticalCenter
        text: meta.message.metaTimeText
        textFormat: Text.PlainText
        font.pixelSize: 11
        color: meta.palette.placeholderText
        Accessible.role: Accessible.StaticText
        Accessible.name: meta.message.metaTimeAccessibleText
    }
    MessageReadReceiptMark {
        anchors.verticalCenter: parent.verticalCenter
        visible: meta.message.hasReceipt
        isRead: meta.message.isRead
        label: meta.message.receiptLabel
        accessibleValue: meta.message.receiptAccessibleValue
    }
}
