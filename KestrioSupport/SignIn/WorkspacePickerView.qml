import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls

// The sheet that asks which workspace an e-mail address should sign in to. It only shows the
// choices and reports a tap; the host closes it by clearing its request.
FormSheet {
    id: sheet

    //! {slug, name, showsSlug, isLastUsed} per choice, in the order to show.
    property var rows: []

    signal selected(string slug)

    objectName: "workspacePicker"
    padding: 0
    // The keyboard starts on the first choice: arrows move, Return chooses.
    function focusFirstChoice() {
        if (sheet.opened && choices.count > 0)
            choices.itemAt(0).forceActiveFocus(Qt.TabFocusReason);
    }

    onOpened: sheet.focusFirstChoice()

    header: ToolBar {
        RowLayout {
            anchors.fill: parent

            ToolButton {
                objectName: "workspacePickerCancel"
                //: Cancel button
                //% "Cancel"
                text: qsTrId("common.cancel")
                onClicked: sheet.close()
            }
            Label {
                Layout.fillWidth: true
                //: Title of the workspace picker
                //% "Choose a Workspace"
                text: qsTrId("auth.workspacePicker.title")
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                elide: Text.ElideRight
            }
            Item {
                Layout.preferredWidth: 64
            }
        }
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: 0

            Label {
                Layout.fillWidth: true
                Layout.margins: 16
                //: Header of the workspace picker
                //% "This email belongs to more than one workspace. Choose the one you want to open."
                text: qsTrId("auth.workspacePicker.message")
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: palette.placeholderText
            }
            Repeater {
                id: choices

                model: sheet.rows

                // The picker hears each row's tap through the Repeater.
                onItemAdded: (index, item) => {
                    item.picked.connect(sheet.selected);
                    if (index === 0)
                        Qt.callLater(sheet.focusFirstChoice);
                }

                delegate: ItemDelegate {
                    id: choice

                    required property var modelData

                    signal picked(string slug)

                    objectName: "workspaceChoice-" + choice.modelData.slug
                    Layout.fillWidth: true
                    focusPolicy: Qt.StrongFocus
                    highlighted: choice.activeFocus
                    Accessible.name: choice.modelData.name
                    onClicked: choice.picked(choice.modelData.slug)
                    Keys.onUpPressed: choice.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                    Keys.onDownPressed: choice.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)

                    contentItem: RowLayout {
                        spacing: 12

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            Label {
                                Layout.fillWidth: true
                                text: choice.modelData.name
                                textFormat: Text.PlainText
                                font.weight: Font.Medium
                                elide: Text.ElideRight
                            }
                            Label {
                                Layout.fillWidth: true
                                visible: choice.modelData.showsSlug
                                text: choice.modelData.slug
                                textFormat: Text.PlainText
                                font.pixelSize: 12
                                color: palette.placeholderText
                                elide: Text.ElideRight
                            }
                        }
                        Label {
                            visible: choice.modelData.isLastUsed
                            leftPadding: 8
                            rightPadding: 8
                            topPadding: 3
                            bottomPadding: 3
                            //: Tag on the workspace the agent last signed in to
                            //% "Last used"
                            text: qsTrId("auth.workspacePicker.lastUsed")
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: palette.placeholderText

                            background: Rectangle {
                                radius: height / 2
                                color: Qt.rgba(Theme.greyAccent.r, Theme.greyAccent.g, Theme.greyAccent.b, 0.15)
                            }
                        }
                        Label {
                            // Points the way the row leads, which a mirrored layout turns round.
                            // The linter of Qt 6.4 cannot see this file's ids from a delegate.
                            // qmllint disable unqualified
                            text: sheet.mirrored ? "‹" : "›"
                            // qmllint enable unqualified
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                            color: palette.placeholderText
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }
    }
}
