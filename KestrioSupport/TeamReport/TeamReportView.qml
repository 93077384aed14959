import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.Session
import Kestrio.TeamReport

// "Team stats": the workspace's figures for the period picked above the list: four tiles, a line
// per member, and the AI assistant's rating. Loads when shown and when the period changes; Ctrl+R
// reloads it while it is shown. Each showing starts afresh on 30 days.
Item {
    id: page

    required property AppSession session

    objectName: "teamReportScreen"
    Component.onCompleted: report.appear()
    Component.onDestruction: report.disappear()

    TeamReportViewModel {
        id: report

        session: page.session
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: periodPicker

            objectName: "teamReportPeriodPicker"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(480, page.width - 40)
            Layout.topMargin: 4
            Layout.bottomMargin: 8
            //% "Period"
            Accessible.name: qsTrId("Period")
            currentIndex: report.periodIndex

            TabButton {
                text: report.periodLabels[0]
                onClicked: report.periodIndex = 0
            }
            TabButton {
                text: report.periodLabels[1]
                onClicked: report.periodIndex = 1
            }
            TabButton {
                text: report.periodLabels[2]
                onClicked: report.periodIndex = 2
            }
            TabButton {
                text: report.periodLabels[3]
                onClicked: report.periodIndex = 3
            }
        }
        ListView {
            id: list

            objectName: "teamReportList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: report.hasReport ? report.members : null
            ScrollBar.vertical: ScrollBar {
            }
            delegate: TeamMemberRow {
            }
            // The sections around the members are components of their own; qmllint 6.4 cannot see
            // this file's ids from them.
            // qmllint disable unqualified
            header: ColumnLayout {
                width: list.width
                visible: report.hasReport
                spacing: 8

                Label {
                    Layout.leftMargin: 16
                    Layout.topMargin: 8
                    text: report.summaryHeader
                    font.bold: true
                }
                GridLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    columns: 2
                    rowSpacing: 12
                    columnSpacing: 8

                    Repeater {
                        model: report.tiles

                        StatTile {
                            required property var modelData

                            Layout.fillWidth: true
                            Layout.preferredWidth: 10
                            value: modelData.value
                            label: modelData.label
                            accent: modelData.accent
                        }
                    }
                }
                Label {
                    objectName: "teamReportFootnote"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    visible: report.firstResponseNote !== ""
                    text: report.firstResponseNote
                    wrapMode: Text.Wrap
                    color: Theme.secondaryInk
                    font.pixelSize: 12 * TextScale.factor
                }
                Label {
                    Layout.leftMargin: 16
                    Layout.topMargin: 12
                    //% "Team"
                    text: qsTrId("Team")
                    font.bold: true
                }
                Label {
                    objectName: "teamReportNoActivity"
                    Layout.leftMargin: 16
                    visible: report.members.count === 0
                    //% "No activity in this period."
                    text: qsTrId("No activity in this period.")
                    color: Theme.secondaryInk
                }
            }
            footer: ColumnLayout {
                width: list.width
                visible: report.hasReport
                spacing: 8

                Label {
                    Layout.leftMargin: 16
                    Layout.topMargin: 12
                    //% "AI"
                    text: qsTrId("AI")
                    font.bold: true
                }
                AIAssistantRow {
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    rating: report.aiRating
                }
                Label {
                    objectName: "teamReportFooter"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    Layout.bottomMargin: 16
                    text: report.footer
                    wrapMode: Text.Wrap
                    color: Theme.secondaryInk
                    font.pixelSize: 12 * TextScale.factor
                }
            }
            // qmllint enable unqualified
        }
    }
    BusyIndicator {
        objectName: "teamReportLoading"
        anchors.centerIn: parent
        running: !report.hasReport && report.isLoading
        visible: running
    }
    ColumnLayout {
        objectName: "teamReportError"
        anchors.centerIn: parent
        width: parent.width - 64
        visible: !report.hasReport && !report.isLoading && report.errorMessage !== ""
        spacing: 12

        Label {
            Layout.fillWidth: true
            text: report.errorMessage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.secondaryInk
        }
        Button {
            objectName: "teamReportRetryButton"
            Layout.alignment: Qt.AlignHCenter
            //: Generic retry button
            //% "Retry"
            text: qsTrId("common.retry")
            onClicked: report.reload()
        }
    }
}
