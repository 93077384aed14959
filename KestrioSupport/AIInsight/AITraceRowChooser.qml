import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.qmlmodels
import Kestrio.Controls
import Kestrio.AIInsight

// Draws each line of the AI trace sheet by its kind. Every value that came from the server (the
// query, titles, tool names and details, raw reasons) is plain text.
DelegateChooser {
    id: chooser

    //! The width the lines take.
    property real rowWidth: 400

    function toneColour(tone: int, fallback: color): color {
        switch (tone) {
        case AITraceRowKind.Good:
            return Theme.greenAccent;
        case AITraceRowKind.Attention:
            return Theme.orangeAccent;
        case AITraceRowKind.Danger:
            return Theme.errorInk;
        }
        return fallback;
    }

    role: "kind"

    // The delegates are components of their own; the linter of Qt 6.4 cannot see this file's ids
    // there.
    // qmllint disable unqualified
    DelegateChoice {
        roleValue: AITraceRowKind.SectionHeader

        Label {
            required property string value

            width: chooser.rowWidth
            topPadding: 14
            text: value
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 12
            color: palette.placeholderText
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }
    }
    DelegateChoice {
        roleValue: AITraceRowKind.SectionFooter

        Label {
            required property string value

            width: chooser.rowWidth
            text: value
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: palette.placeholderText
            wrapMode: Text.Wrap
        }
    }
    DelegateChoice {
        roleValue: AITraceRowKind.Snippet

        Label {
            required property string value

            width: chooser.rowWidth
            text: value
            textFormat: Text.PlainText
            color: palette.placeholderText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
    }
    DelegateChoice {
        roleValue: AITraceRowKind.Note

        Label {
            required property string value

            width: chooser.rowWidth
            text: value
            textFormat: Text.PlainText
            color: palette.placeholderText
            wrapMode: Text.Wrap
        }
    }
    DelegateChoice {
        roleValue: AITraceRowKind.Steps

        Label {
            required property string value

            width: chooser.rowWidth
            text: value
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    }
    DelegateChoice {
        roleValue: AITraceRowKind.Field

        GridLayout {
            id: field

            required property string label
            required property string value
            required property int tone
            required property bool stacked
            required property bool monospaced

            width: chooser.rowWidth
            columns: stacked ? 1 : 2
            rowSpacing: 4
            columnSpacing: 12
            Accessible.role: Accessible.StaticText
            Accessible.name: label + ", " + value

            Label {
                text: field.label
                textFormat: Text.PlainText
                color: palette.placeholderText
                Accessible.ignored: true
            }
            // Selectable when it stands on its own line, as the query does.
            TextEdit {
                Layout.fillWidth: true
                readOnly: true
                selectByMouse: field.stacked
                activeFocusOnPress: field.stacked
                text: field.value
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                horizontalAlignment: field.stacked ? TextEdit.AlignLeft : TextEdit.AlignRight
                font.family: field.monospaced ? "monospace" : ""
                color: chooser.toneColour(field.tone, palette.text)
                Accessible.ignored: true
            }
        }
    }
    DelegateChoice {
        roleValue: AITraceRowKind.Citation

        RowLayout {
            id: citation

            required property string label
            required property string value

            width: chooser.rowWidth
            spacing: 12
            Accessible.role: Accessible.StaticText
            Accessible.name: value + ", " + label

            Label {
                Layout.fillWidth: true
                text: citation.value
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            Label {
                text: citation.label
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.family: "monospace"
                color: palette.placeholderText
                Accessible.ignored: true
            }
        }
    }
    DelegateChoice {
        roleValue: AITraceRowKind.Tool

        ColumnLayout {
            id: tool

            //: AI trace: a tool call succeeded
            //% "OK"
            readonly property string status: ok ? qsTrId("aiTrace.tools.ok") :
            //: AI trace: a tool call failed
            //% "Failed"
            qsTrId("aiTrace.tools.failed")

            required property string label
            required property string value
            required property bool ok

            width: chooser.rowWidth
            spacing: 3
            Accessible.role: Accessible.StaticText
            Accessible.name: label + ", " + status + ", " + value

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Label {
                    Layout.fillWidth: true
                    text: tool.label
                    textFormat: Text.PlainText
                    font.family: "monospace"
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
                SymbolImage {
                    symbol: tool.ok ? "checkmark.circle.fill" : "xmark.circle.fill"
                    color: tool.ok ? Theme.greenAccent : Theme.errorInk
                    size: 12
                    Accessible.ignored: true
                }
                Label {
                    text: tool.status
                    font.pixelSize: 11
                    color: tool.ok ? Theme.greenAccent : Theme.errorInk
                    Accessible.ignored: true
                }
            }
            Label {
                Layout.fillWidth: true
                text: tool.value
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: palette.placeholderText
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
    }
    // qmllint enable unqualified
}
