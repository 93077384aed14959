import QtQuick
import QtQuick.Controls
import Kestrio.Controls
import Kestrio.Attachments

// The question before an attachment outside the workspace's storage opens in the browser: Cancel
// leaves everything as it was, Open hands the address to the browser. Made for one question and
// gone once closed.
AlertDialog {
    id: confirmation

    required property ExternalOpenRequest request

    objectName: "externalOpenConfirmation"
    //: Confirmation title before opening an external attachment
    //% "Open in Browser?"
    title: qsTrId("media.external.openTitle")
    message: request.message
    onDismissed: confirmation.destroy()

    footer: DialogButtonBox {
        Button {
            objectName: "externalOpenCancelButton"
            //: Generic cancel button
            //% "Cancel"
            text: qsTrId("common.cancel")
            onClicked: confirmation.close()
        }
        Button {
            objectName: "externalOpenConfirmButton"
            //: Confirm button: open the external file
            //% "Open"
            text: qsTrId("media.external.openConfirm")
            onClicked: {
                confirmation.request.confirm();
                confirmation.close();
            }
        }
    }
}
