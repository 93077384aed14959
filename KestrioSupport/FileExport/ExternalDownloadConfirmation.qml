import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.FileExport

// The question before Save As downloads a file from outside the workspace's storage: Cancel leaves
// everything as it was, Download goes on. Made for one question and gone once closed.
AlertDialog {
    id: confirmation

    required property ExternalDownloadRequest request

    objectName: "externalDownloadConfirmation"
    //: Save As: confirmation title before downloading a file hosted outside the workspace
    //% "Download External File?"
    title: qsTrId("mac.attachment.external.title")
    message: request.message
    onDismissed: confirmation.destroy()

    footer: DialogButtonBox {
        Button {
            objectName: "externalDownloadCancelButton"
            //: Generic cancel button
            //% "Cancel"
            text: qsTrId("common.cancel")
            onClicked: confirmation.close()
        }
        Button {
            objectName: "externalDownloadConfirmButton"
            //: Save As: confirm downloading the external file
            //% "Download"
            text: qsTrId("mac.attachment.external.confirm")
            onClicked: {
                confirmation.request.confirm();
                confirmation.close();
            }
        }
    }
}
