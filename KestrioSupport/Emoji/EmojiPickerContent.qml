import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Emoji

// What the emoji picker shows, from top to bottom: the search bar, the category tabs (not while
// searching), a divider and the grid of emoji or the text that nothing matches.
Rectangle {
    id: content

    // In colour where the font is installed; any other font's glyphs otherwise.
    readonly property string emojiFont: "Noto Color Emoji"

    // An emoji was clicked.
    signal picked(string emoji)

    color: "transparent"
    Component.onCompleted: search.forceActiveFocus()

    EmojiPickerModel {
        id: pickerModel
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 16
            Layout.bottomMargin: 10
            implicitHeight: searchRow.implicitHeight + 18
            radius: 10
            color: palette.alternateBase

            RowLayout {
                id: searchRow

                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8

                Label {
                    text: "\u2315"
                    font.pixelSize: 15
                    color: palette.placeholderText
                    Accessible.ignored: true
                }
                TextField {
                    id: search

                    objectName: "emojiSearchField"
                    Layout.fillWidth: true
                    padding: 0
                    background: null
                    text: pickerModel.query
                    //% "Search emoji"
                    placeholderText: qsTrId("Search emoji")
                    Accessible.name: placeholderText
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    onTextEdited: pickerModel.query = text
                }
                ToolButton {
                    objectName: "emojiSearchClearButton"
                    visible: pickerModel.isSearching
                    implicitWidth: 24
                    implicitHeight: 24
                    padding: 0
                    text: "\u2715"
                    //% "Clear search"
                    Accessible.name: qsTrId("Clear search")
                    onClicked: {
                        pickerModel.query = "";
                        search.forceActiveFocus();
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 8
            visible: !pickerModel.isSearching
            spacing: 4

            // The linter of Qt 6.4 cannot see this file's ids from a delegate.
            // qmllint disable unqualified
            Repeater {
                model: pickerModel.categories

                ToolButton {
                    id: tab

                    required property var modelData
                    readonly property bool active: tab.modelData.id === pickerModel.activeCategoryId

                    objectName: "emojiCategoryButton"
                    Layout.fillWidth: true
                    implicitHeight: 34
                    opacity: active ? 1 : 0.45
                    text: tab.modelData.icon
                    font.family: content.emojiFont
                    font.pixelSize: 20
                    Accessible.name: tab.modelData.label
                    onClicked: pickerModel.activeCategoryId = tab.modelData.id

                    contentItem: Text {
                        text: tab.text
                        textFormat: Text.PlainText
                        font: tab.font
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: 8
                        color: tab.active ? palette.alternateBase : "transparent"
                        border.width: tab.visualFocus ? 2 : 0
                        border.color: palette.highlight
                    }
                }
            }
            // qmllint enable unqualified
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: palette.mid
        }

        GridView {
            id: grid

            objectName: "emojiGrid"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            visible: count > 0
            clip: true
            cellWidth: Math.floor(width / 7)
            cellHeight: 46
            model: pickerModel.entries
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AlwaysOn
            }

            // qmllint disable unqualified
            delegate: ToolButton {
                id: cell

                required property var modelData

                objectName: "emojiPickerCell"
                width: grid.cellWidth
                height: grid.cellHeight
                text: cell.modelData.emoji
                font.family: content.emojiFont
                font.pixelSize: 28
                Accessible.name: cell.modelData.label
                onClicked: content.picked(cell.modelData.emoji)

                contentItem: Text {
                    text: cell.text
                    textFormat: Text.PlainText
                    font: cell.font
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
            // qmllint enable unqualified
        }

        Label {
            objectName: "emojiNoMatch"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 28
            visible: grid.count === 0
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: pickerModel.noMatchText
            font.pixelSize: 12
            color: palette.placeholderText
        }
    }
}
