import QtQuick
import Kestrio.Controls

// Save As could not save the file: the sentence and OK. Made for one failure and gone once closed.
AlertDialog {
    id: alert

    objectName: "saveFailedAlert"
    //: Generic OK button
    //% "OK"
    buttonLabel: qsTrId("common.ok")
    onDismissed: alert.destroy()
}
