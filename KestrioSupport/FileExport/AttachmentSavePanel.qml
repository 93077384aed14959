import QtQuick
import QtQuick.Dialogs
import Kestrio.FileExport

// Where the copy of a downloaded file goes: the desktop's save dialog, starting in the agent's
// Downloads folder with the file's name proposed. Made for one file and gone once closed.
Item {
    id: panel

    required property SaveFileRequest request

    function open() {
        dialog.open();
    }

    FileDialog {
        id: dialog

        objectName: "attachmentSaveDialog"
        fileMode: FileDialog.SaveFile
        currentFolder: panel.request.folder
        selectedFile: panel.request.proposedFile
        onAccepted: {
            panel.request.save(selectedFile);
            panel.destroy();
        }
        onRejected: panel.destroy()
    }
}
