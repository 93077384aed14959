import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Rating

// The rating as form sections, one under the other: each with its header (shown as given), its
// rows drawn by kind, and its footer.
ColumnLayout {
    id: form

    required property var sections

    spacing: 20

    Repeater {
        model: form.sections

        ColumnLayout {
            id: section

            required property var modelData

            Layout.fillWidth: true
            spacing: 6

            Label {
                objectName: "ratingSectionHeader"
                Layout.fillWidth: true
                visible: section.modelData.hasHeader
                text: section.modelData.header
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: section.palette.placeholderText
                font.pixelSize: 12
            }
            Pane {
                Layout.fillWidth: true
                padding: 12
                background: Rectangle {
                    color: section.palette.base
                    radius: 8
                }

                ColumnLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    spacing: 10

                    Repeater {
                        model: section.modelData.rows.status

                        RatingStatusLine {
                            Layout.fillWidth: true
                        }
                    }
                    Repeater {
                        model: section.modelData.rows.score

                        RatingScoreBlock {
                            Layout.fillWidth: true
                        }
                    }
                    Repeater {
                        model: section.modelData.rows.comment

                        RatingCommentBlock {
                            Layout.fillWidth: true
                        }
                    }
                    Repeater {
                        model: section.modelData.rows.detail

                        RatingDetailRow {
                            Layout.fillWidth: true
                        }
                    }
                }
            }
            Label {
                objectName: "ratingSectionFooter"
                Layout.fillWidth: true
                visible: section.modelData.hasFooter
                text: section.modelData.footer
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: section.palette.placeholderText
                font.pixelSize: 12
            }
        }
    }
}
