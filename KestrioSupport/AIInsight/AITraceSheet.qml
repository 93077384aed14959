import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.AIInsight

// How an AI reply came about. Made anew for each opening and destroyed once closed, so a lookup
// still running then is stopped and leaves nothing behind: it opens on the trace the message
// carries, on "Loading trace…" while the reply's trace is looked up, or on why there is none.
FormSheet {
    id: sheet

    function present(host: AITraceHost, target: aiTraceTarget) {
        traceModel.start(host, target);
        open();
    }

    objectName: "aiTraceSheet"
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: sheet.destroy()

    AITraceSheetModel {
        id: traceModel
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8

            Item {
                Layout.preferredWidth: doneButton.implicitWidth
            }
            Label {
                Layout.fillWidth: true
                //: Title of the sheet showing how an AI reply was produced
                //% "AI trace"
                text: qsTrId("aiTrace.title")
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
            Button {
                id: doneButton

                objectName: "aiTraceDoneButton"
                flat: true
                //: Generic done button
                //% "Done"
                text: qsTrId("common.done")
                onClicked: sheet.close()
            }
        }
    }

    StackLayout {
        anchors.fill: parent
        currentIndex: traceModel.phase === AITraceSheetModel.Loaded ? 1 : 0

        ColumnLayout {
            spacing: 12

            Item {
                Layout.fillHeight: true
            }
            BusyIndicator {
                objectName: "aiTraceProgress"
                Layout.alignment: Qt.AlignHCenter
                visible: traceModel.phase === AITraceSheetModel.Loading
                running: visible
            }
            SymbolImage {
                Layout.alignment: Qt.AlignHCenter
                visible: traceModel.phase === AITraceSheetModel.Unavailable || traceModel.phase === AITraceSheetModel.NotFound
                symbol: "sparkle.magnifyingglass"
                color: palette.placeholderText
                size: 34
            }
            Label {
                objectName: "aiTraceMessage"
                Layout.fillWidth: true
                Layout.leftMargin: 32
                Layout.rightMargin: 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: palette.placeholderText
                text: {
                    switch (traceModel.phase) {
                    case AITraceSheetModel.Failed:
                        return traceModel.errorText;
                    case AITraceSheetModel.Unavailable:
                        //: AI trace sheet: this AI reply has no trace (e.g. older replies)
                        //% "No trace was recorded for this reply."
                        return qsTrId("aiTrace.unavailable");
                    case AITraceSheetModel.NotFound:
                        //: AI trace sheet: the reply could not be located when fetching its trace (different from 'no trace recorded')
                        //% "Couldn’t find this reply in the recent messages, so its trace can’t be shown. It may have been deleted — or try again in a moment."
                        return qsTrId("aiTrace.notFound");
                    }
                    //: AI trace sheet: fetching the trace from the server
                    //% "Loading trace…"
                    return qsTrId("aiTrace.loading");
                }
            }
            Button {
                objectName: "aiTraceRetryButton"
                Layout.alignment: Qt.AlignHCenter
                visible: traceModel.phase === AITraceSheetModel.Failed || traceModel.phase === AITraceSheetModel.NotFound
                //: Generic retry button
                //% "Retry"
                text: qsTrId("common.retry")
                onClicked: traceModel.load()
            }
            Item {
                Layout.fillHeight: true
            }
        }
        ListView {
            id: list

            objectName: "aiTraceDetailList"
            clip: true
            spacing: 8
            leftMargin: 4
            rightMargin: 4
            model: traceModel.rows
            delegate: AITraceRowChooser {
                rowWidth: list.width - list.leftMargin - list.rightMargin
            }
            ScrollBar.vertical: ScrollBar {
            }
        }
    }
}
