import QtQuick
import Kestrio.Controls
import Kestrio.Inbox

// What an inbox row shows: the title line with presence and time, the preview with the unread
// count, and the badge line whose origin chips give way when the row is narrow.
// The rarer pieces are components loaded on demand; qmllint 6.4 cannot see this file's ids from
// them.
// qmllint disable unqualified
Item {
    id: content

    // The ConversationRow this draws; untyped, as the row in turn names this type.
    required property var row

    // Bound to the lines rather than taken from the column, which learns its height only when it
    // lays out: the list reads a row's height as it makes it, and a row without one makes the list
    // make rows for far more than it shows.
    implicitHeight: titleLine.height + lines.spacing + previewLine.height + lines.spacing + Math.max(badges.height, statusChip.implicitHeight)

    Column {
        id: lines

        width: parent.width
        spacing: 4

        Item {
            id: titleLine

            width: parent.width
            // The title's own height stands in for the row of it until that row lays out.
            height: content.row.accessibilitySize ? Math.max(titleGroup.height, primary.height) + 4 + time.height : Math.max(titleGroup.height, primary.height, time.height)

            Row {
                id: titleGroup

                // Anchored rather than placed, so that a mirrored layout moves it to the other side.
                anchors.left: parent.left
                width: content.row.accessibilitySize ? parent.width : parent.width - time.width - 8
                spacing: 6

                PresenceDot {
                    anchors.verticalCenter: primary.verticalCenter
                    presence: content.row.presenceState
                }
                Text {
                    id: primary

                    width: Math.min(implicitWidth, titleGroup.width - 14 - (pin.visible ? pin.width + 4 : 0))
                    text: content.row.hasTitle ? content.row.title : content.row.visitorName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: content.row.accessibilitySize ? 2 : 1
                    wrapMode: content.row.accessibilitySize ? Text.Wrap : Text.NoWrap
                    color: palette.text
                    font.pixelSize: 13 * TextScale.factor
                    font.weight: content.row.unreadCount > 0 ? Font.DemiBold : Font.Normal
                }
                // Plain, not loaded: a loader's baseline follows its text's, which lays out again as
                // the row places the loader, a loop. Rows are reused, so it is made once per row;
                // without a title it has no text, and so no width, and is not shown.
                Text {
                    objectName: "conversationRowVisitorName"
                    // A row lays out no item without width: one left with none would stay over the dot.
                    visible: !content.row.accessibilitySize && width > 0
                    width: Math.max(0, Math.min(implicitWidth, titleGroup.width - primary.width - 20 - (pin.visible ? pin.width + 4 : 0)))
                    anchors.baseline: primary.baseline
                    text: content.row.hasTitle ? content.row.visitorName : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: palette.placeholderText
                    font.pixelSize: 12 * TextScale.factor
                }
                // Plain, not loaded: a pin or an unpin shows or hides the mark of a row already
                // made, which costs far less than making the mark in the frame that moves the row.
                Text {
                    id: pin

                    objectName: "conversationRowPinMark"
                    visible: content.row.isPinned
                    anchors.baseline: primary.baseline
                    text: "⚑"
                    color: Theme.primaryInk
                    font.pixelSize: 10 * TextScale.factor
                    Accessible.role: Accessible.Graphic
                    //: Screen reader: this conversation is pinned
                    //% "Pinned"
                    Accessible.name: qsTrId("conversation.pin.a11y")
                }
            }
            Text {
                id: time

                anchors.left: content.row.accessibilitySize ? parent.left : undefined
                anchors.right: content.row.accessibilitySize ? undefined : parent.right
                y: content.row.accessibilitySize ? Math.max(titleGroup.height, primary.height) + 4 : 0
                text: ConversationRowClock.timeLabel(content.row.lastMessageAt, ConversationRowClock.now)
                color: palette.placeholderText
                font.pixelSize: 11 * TextScale.factor
            }
        }
        Item {
            id: previewLine

            width: parent.width
            height: Math.max(previewLabel.height, badge.visible ? badge.height : 0)

            Text {
                id: previewLabel

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (badge.visible ? badge.width + 8 : 0)
                text: content.row.previewText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                wrapMode: Text.Wrap
                maximumLineCount: content.row.accessibilitySize ? 2 : 1
                color: palette.placeholderText
                font.pixelSize: 12 * TextScale.factor
            }
            Loader {
                id: badge

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                active: content.row.unreadCount >= 1
                visible: active
                sourceComponent: UnreadCountBadge {
                    count: content.row.unreadCount
                }
            }
        }
        // Each badge is a child of its own, so that at large text sizes they wrap one by one. All
        // are as tall as a chip, which centres them in their line; none is wider than the line.
        Flow {
            id: badges

            // The AI, status and rating badges stay in every variant, with the spacing between them.
            readonly property real othersWidth: {
                const shown = [aiChip, statusChip, ratingMark].filter(badge => badge.visible);
                return shown.reduce((sum, badge) => sum + badge.implicitWidth, 0) + spacing * Math.max(0, shown.length - 1);
            }
            // Narrow rows give way in this order: the platform chip, then the country chip.
            readonly property int fit: content.row.accessibilitySize ? ConversationBadgeRowFit.AllTags : ConversationBadgeRowFit.variantFor(width, platformChip.present ? platformChip.implicitWidth : 0, countryChip.present ? countryChip.implicitWidth : 0, othersWidth, spacing)

            width: parent.width
            spacing: 6

            ListChip {
                id: platformChip

                readonly property bool present: typeof content.row.platform === "string"

                maximumWidth: badges.width
                visible: present && badges.fit === ConversationBadgeRowFit.AllTags
                text: present ? content.row.platform : ""
            }
            ListChip {
                id: countryChip

                readonly property bool present: typeof content.row.country === "string"

                maximumWidth: badges.width
                visible: present && badges.fit !== ConversationBadgeRowFit.NoTags
                text: present ? content.row.country : ""
            }
            Loader {
                id: aiChip

                active: content.row.aiHandling
                visible: active
                sourceComponent: ListChip {
                    maximumWidth: badges.width
                    text: "✦ " + content.row.aiText
                    foreground: Theme.purpleAccent
                    fill: Qt.rgba(foreground.r, foreground.g, foreground.b, 0.12)
                }
            }
            ListChip {
                id: statusChip
                readonly property color tint: {
                    switch (content.row.statusTone) {
                    case InboxConversationList.OpenTone:
                        return Theme.blueAccent;
                    case InboxConversationList.PendingTone:
                        return Theme.orangeAccent;
                    case InboxConversationList.ResolvedTone:
                        return Theme.greenAccent;
                    default:
                        return palette.placeholderText;
                    }
                }

                objectName: "statusChip"
                maximumWidth: badges.width
                text: content.row.statusLabel
                foreground: tint
                fill: Qt.rgba(tint.r, tint.g, tint.b, 0.15)
            }
            Loader {
                id: ratingMark

                active: typeof content.row.ratingScore === "number"
                visible: active
                sourceComponent: Text {
                    width: Math.min(implicitWidth, badges.width)
                    height: statusChip.implicitHeight
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: "★ " + content.row.ratingScore
                    color: Theme.orangeAccent
                    font.pixelSize: 10 * TextScale.factor
                    //: Screen reader: the visitor's rating. %1 = the score
                    //% "Rated %1 out of 5"
                    Accessible.name: qsTrId("conversation.rating.a11y").arg(content.row.ratingScore)
                }
            }
        }
    }
}
// qmllint enable unqualified
