import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Kestrio.Attachments
import Kestrio.Controls

// The paperclip of the composer: pictures (the file chooser, opened on the Pictures folder) or any
// files, handed to the tray, which checks, prepares and uploads them. Off while the tray is full.
RoundButton {
    id: paperclip

    required property AttachmentTray tray

    objectName: "attachButton"
    enabled: paperclip.tray.canAdd
    flat: true
    implicitWidth: 28
    implicitHeight: 32
    //: Spoken name of the paperclip menu in the composer
    //% "Add attachment"
    Accessible.name: qsTrId("composer.attach.menu")
    onClicked: menu.popup(paperclip, 0, -menu.implicitHeight)

    contentItem: SymbolImage {
        symbol: "paperclip"
        size: 20
        color: Theme.secondaryInk
        opacity: paperclip.enabled ? 1 : 0.4
        fillMode: Image.Pad
    }

    Menu {
        id: menu

        PlainMenuItem {
            objectName: "attachPhotoLibraryItem"
            symbol: "photo.on.rectangle"
            //: Attachment source menu item: pick pictures from the computer's Pictures folder (use the
            //: desktop's own name of that folder)
            //% "Pictures"
            text: qsTrId("composer.attach.pictures")
            onTriggered: photoDialog.open()
        }

        PlainMenuItem {
            objectName: "attachFileItem"
            symbol: "folder"
            //: Attachment source menu item: pick any file
            //% "Choose File"
            text: qsTrId("composer.attach.file")
            onTriggered: fileDialog.open()
        }
    }

    FileDialog {
        id: photoDialog

        objectName: "attachPhotoDialog"
        fileMode: FileDialog.OpenFiles
        currentFolder: paperclip.tray.picturesFolder
        nameFilters: ["*.jpg *.jpeg *.png *.gif *.webp *.heic *.heif *.tif *.tiff *.bmp"]
        onAccepted: paperclip.tray.addPhotoFiles(selectedFiles)
    }

    FileDialog {
        id: fileDialog

        objectName: "attachFileDialog"
        fileMode: FileDialog.OpenFiles
        onAccepted: paperclip.tray.addFiles(selectedFiles)
    }
}
