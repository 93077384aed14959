import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.qmlmodels
import Kestrio.Controls
import Kestrio.Rating
import Kestrio.Session
import Kestrio.VisitorProfile

// What the profile sheet shows: progress during the first load, then the visitor's sections, or
// the failure (or "No visitor details") with Try again. Its model is made anew with each view.
Item {
    id: view

    required property string conversationId
    required property AppSession session
    // The conversation's rating; none shows none.
    property ConversationRatingViewModel rating
    readonly property VisitorProfileViewModel model: profile

    signal openConversationRequested(string conversationId)

    objectName: "visitorProfileView"
    Component.onCompleted: profile.start()

    VisitorProfileViewModel {
        id: profile

        session: view.session
        conversationId: view.conversationId
        rating: view.rating
        onOpenConversationRequested: id => view.openConversationRequested(id)
    }
    BusyIndicator {
        objectName: "visitorProfileProgress"
        anchors.centerIn: parent
        running: profile.isLoading
        visible: running
    }
    ListView {
        id: list

        objectName: "visitorProfileList"
        anchors.fill: parent
        visible: !profile.isLoading && profile.hasVisitor
        clip: true
        model: profile.rows
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
        }

        delegate: DelegateChooser {
            role: "kind"

            // The delegates are components of their own; the linter of Qt 6.4 cannot see this
            // file's ids there.
            // qmllint disable unqualified
            DelegateChoice {
                roleValue: "header"

                VisitorProfileHeader {
                    width: list.width
                    title: profile.title
                    presenceText: profile.presenceText
                    presenceState: profile.presenceState
                }
            }
            DelegateChoice {
                roleValue: "sectionHeader"

                Label {
                    required property string label

                    width: list.width
                    topPadding: 18
                    bottomPadding: 4
                    leftPadding: 16
                    rightPadding: 16
                    text: label
                    textFormat: Text.PlainText
                    color: palette.placeholderText
                    font.pixelSize: 11 * TextScale.factor
                    font.capitalization: Font.AllUppercase
                    Accessible.role: Accessible.Heading
                }
            }
            DelegateChoice {
                roleValue: "field"

                ProfileFieldRow {
                    required property int index
                    required property string identifier

                    width: list.width
                    objectName: identifier
                    onCopyRequested: profile.copy(index)
                }
            }
            DelegateChoice {
                roleValue: "attributeHeading"

                Label {
                    required property string label
                    required property int depth

                    width: list.width
                    topPadding: 6
                    bottomPadding: 2
                    leftPadding: 16 + 14 * depth
                    rightPadding: 16
                    text: label
                    textFormat: Text.PlainText
                    font.pixelSize: 13 * TextScale.factor
                    font.weight: Font.DemiBold
                }
            }
            DelegateChoice {
                roleValue: "warning"

                Label {
                    required property string label
                    required property string identifier

                    width: list.width
                    objectName: identifier
                    leftPadding: 16
                    rightPadding: 16
                    topPadding: 6
                    bottomPadding: 6
                    text: "⚠ " + label
                    wrapMode: Text.Wrap
                    color: Theme.orangeAccent
                    font.pixelSize: 12 * TextScale.factor
                }
            }
            DelegateChoice {
                roleValue: "footnote"

                Label {
                    required property string label
                    required property string identifier

                    width: list.width
                    objectName: identifier
                    leftPadding: 16
                    rightPadding: 16
                    topPadding: 4
                    bottomPadding: 6
                    text: label
                    wrapMode: Text.Wrap
                    color: palette.placeholderText
                    font.pixelSize: 11 * TextScale.factor
                }
            }
            DelegateChoice {
                roleValue: "rating"

                Item {
                    required property var ratingSections

                    width: list.width
                    implicitHeight: ratingForm.implicitHeight + 18

                    ConversationRatingSections {
                        id: ratingForm

                        objectName: "visitorRatingSections"
                        x: 16
                        y: 18
                        width: parent.width - 32
                        sections: parent.ratingSections
                    }
                }
            }
            DelegateChoice {
                roleValue: "history"

                VisitorHistoryRow {
                    required property int index
                    required property string identifier
                    required property string label
                    required property string value

                    width: list.width
                    objectName: identifier
                    statusText: label
                    preview: value
                    onClicked: profile.openConversation(index)
                }
            }
        }
    }
    ColumnLayout {
        objectName: "visitorNoDetails"
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 360)
        visible: !profile.isLoading && !profile.hasVisitor
        spacing: 12

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "?"
            color: palette.placeholderText
            font.pixelSize: 40
            Accessible.ignored: true
        }
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            color: palette.placeholderText
            //: Visitor profile failed to load or is empty
            //% "No visitor details"
            text: profile.errorMessage !== "" ? profile.errorMessage : qsTrId("visitor.noDetails")
        }
        Button {
            objectName: "visitorProfileRetryButton"
            Layout.alignment: Qt.AlignHCenter
            //% "Try again"
            text: qsTrId("Try again")
            onClicked: profile.start()
        }
    }
}
