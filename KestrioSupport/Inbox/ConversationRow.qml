import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Inbox

// One inbox row: presence, title and visitor, time, preview, unread count and the badge line.
// Swiped right it offers Pin, swiped left Resolve; a right click asks for the same actions.
SwipeDelegate {
    id: row

    required property int index
    required property string conversationId
    required property var title
    required property string visitorName
    required property var preview
    required property var lastMessageAt
    required property string status
    required property string statusLabel
    required property int unreadCount
    required property bool isPinned
    required property string contactId
    required property bool online
    required property var lastSeenAt
    required property var platform
    required property var country
    required property bool aiHandling
    required property var ratingScore

    property bool selected: false
    property bool pinsSupported: false
    // Live presence of the row's visitor, when the realtime connection reported one.
    property var livePresence: undefined

    readonly property bool accessibilitySize: TextScale.isAccessibilitySize
    readonly property bool hasTitle: typeof title === "string" && title.trim() !== ""
    readonly property bool canResolve: status !== "RESOLVED"
    readonly property string presenceState: ConversationRowClock.presenceState(livePresence ? livePresence.online : online, livePresence ? livePresence.lastSeenAt : lastSeenAt, ConversationRowClock.now)
    readonly property string previewText: typeof preview === "string" && preview.trim() !== "" ? preview.trim() : noContentText
    //: Inbox row preview when the last message has no text
    //% "(No message content)"
    readonly property string noContentText: qsTrId("inbox.noMessageContent")
    //% "Resolve"
    readonly property string resolveText: qsTrId("Resolve")
    //% "AI"
    readonly property string aiText: qsTrId("AI")

    signal pinToggled
    signal resolveRequested
    signal contextMenuRequested

    objectName: "conversationRow-" + conversationId
    padding: 0
    topPadding: 10
    bottomPadding: 10
    leftPadding: 16
    rightPadding: 16
    Accessible.name: (hasTitle ? title + ", " + visitorName : visitorName) + ", " + previewText

    background: Rectangle {
        color: row.selected ? palette.midlight : row.hovered ? palette.alternateBase : palette.base
    }
    swipe.left: Button {
        objectName: "conversationPinSwipe-" + row.conversationId
        visible: row.pinsSupported
        height: row.height
        //: Pin a conversation to the top of the inbox
        //% "Pin"
        readonly property string pinText: qsTrId("conversation.pin.pin")
        //: Unpin a conversation
        //% "Unpin"
        readonly property string unpinText: qsTrId("conversation.pin.unpin")
        text: row.isPinned ? unpinText : pinText
        palette.button: "#ff9500"
        palette.buttonText: "white"
        onClicked: {
            row.swipe.close();
            row.pinToggled();
        }
    }
    swipe.right: Button {
        objectName: "conversationResolveSwipe-" + row.conversationId
        visible: row.canResolve
        height: row.height
        anchors.right: parent.right
        text: row.resolveText
        palette.button: "#34c759"
        palette.buttonText: "white"
        onClicked: {
            row.swipe.close();
            row.resolveRequested();
        }
    }

    contentItem: Column {
        spacing: 4

        Item {
            width: parent.width
            height: row.accessibilitySize ? titleGroup.height + 4 + time.height : Math.max(titleGroup.height, time.height)

            Row {
                id: titleGroup

                width: row.accessibilitySize ? parent.width : parent.width - time.width - 8
                spacing: 6

                PresenceDot {
                    anchors.verticalCenter: primary.verticalCenter
                    state: row.presenceState
                }
                Text {
                    id: primary

                    width: Math.min(implicitWidth, titleGroup.width - 14 - (pin.visible ? pin.width + 4 : 0))
                    text: row.hasTitle ? row.title : row.visitorName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: row.accessibilitySize ? 2 : 1
                    wrapMode: row.accessibilitySize ? Text.Wrap : Text.NoWrap
                    color: palette.text
                    font.pixelSize: 13 * TextScale.factor
                    font.weight: row.unreadCount > 0 ? Font.DemiBold : Font.Normal
                }
                Text {
                    visible: row.hasTitle && !row.accessibilitySize
                    width: Math.max(0, Math.min(implicitWidth, titleGroup.width - primary.width - 20 - (pin.visible ? pin.width + 4 : 0)))
                    anchors.baseline: primary.baseline
                    text: row.visitorName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: palette.placeholderText
                    font.pixelSize: 12 * TextScale.factor
                }
                Text {
                    id: pin

                    visible: row.isPinned
                    anchors.baseline: primary.baseline
                    text: "📌"
                    font.pixelSize: 10 * TextScale.factor
                    Accessible.role: Accessible.Graphic
                    //: Screen reader: this conversation is pinned
                    //% "Pinned"
                    Accessible.name: qsTrId("conversation.pin.a11y")
                }
            }
            Text {
                id: time

                x: row.accessibilitySize ? 0 : parent.width - width
                y: row.accessibilitySize ? titleGroup.height + 4 : 0
                text: ConversationRowClock.timeLabel(row.lastMessageAt, ConversationRowClock.now)
                color: palette.placeholderText
                font.pixelSize: 11 * TextScale.factor
            }
        }
        Item {
            width: parent.width
            height: Math.max(previewLabel.height, badge.visible ? badge.height : 0)

            Text {
                id: previewLabel

                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (badge.visible ? badge.width + 8 : 0)
                text: row.previewText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                maximumLineCount: row.accessibilitySize ? 2 : 1
                color: palette.placeholderText
                font.pixelSize: 12 * TextScale.factor
            }
            UnreadCountBadge {
                id: badge

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: row.unreadCount >= 1
                count: row.unreadCount
            }
        }
        Flow {
            id: badges

            // Narrow rows give way in this order: the platform chip, then the country chip.
            readonly property int fit: row.accessibilitySize ? ConversationBadgeRowFit.AllTags : ConversationBadgeRowFit.variantFor(width, platformChip.present ? platformChip.implicitWidth : 0, countryChip.present ? countryChip.implicitWidth : 0, fixedBadges.implicitWidth, spacing)

            width: parent.width
            spacing: 6

            ListChip {
                id: platformChip

                readonly property bool present: typeof row.platform === "string"

                visible: present && badges.fit === ConversationBadgeRowFit.AllTags
                text: present ? row.platform : ""
            }
            ListChip {
                id: countryChip

                readonly property bool present: typeof row.country === "string"

                visible: present && badges.fit !== ConversationBadgeRowFit.NoTags
                text: present ? row.country : ""
            }
            Row {
                id: fixedBadges

                spacing: 6

                ListChip {
                    visible: row.aiHandling
                    text: "✨ " + row.aiText
                    foreground: "#af52de"
                    fill: Qt.rgba(0.686, 0.322, 0.871, 0.12)
                }
                ListChip {
                    readonly property color tint: row.status === "OPEN" ? "#007aff" : row.status === "PENDING" ? "#ff9500" : row.status === "RESOLVED" ? "#34c759" : palette.placeholderText

                    objectName: "statusChip"
                    text: row.statusLabel
                    foreground: tint
                    fill: Qt.rgba(tint.r, tint.g, tint.b, 0.15)
                }
                Text {
                    visible: typeof row.ratingScore === "number"
                    anchors.verticalCenter: parent.verticalCenter
                    text: "★ " + row.ratingScore
                    color: "#ff9500"
                    font.pixelSize: 10 * TextScale.factor
                    //: Screen reader: the visitor's rating. %1 = the score
                    //% "Rated %1 out of 5"
                    Accessible.name: qsTrId("conversation.rating.a11y").arg(row.ratingScore)
                }
            }
        }
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: row.contextMenuRequested()
    }
}
