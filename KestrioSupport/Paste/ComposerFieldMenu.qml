import QtQuick
import QtQuick.Controls
import Kestrio.Paste

// The composer text field's menu: Cut, Copy, Paste and Select All. Paste goes the way the paste
// keys go, so that a clipboard of images is attached rather than pasted.
Menu {
    id: menu

    required property TextArea field
    required property ComposerPasteHook hook
    // Read as the menu opens: the clipboard may change while it is closed.
    property bool canPaste: false

    objectName: "composerFieldMenu"
    onAboutToShow: canPaste = field.canPaste || hook.hasImagePaste()

    MenuItem {
        objectName: "composerCutMenuItem"
        enabled: menu.field.selectedText !== ""
        //: Composer text field menu: cut the selected text
        //% "Cut"
        text: qsTrId("composer.menu.cut")
        onTriggered: menu.field.cut()
    }
    MenuItem {
        objectName: "composerCopyMenuItem"
        enabled: menu.field.selectedText !== ""
        //: Composer text field menu: copy the selected text
        //% "Copy"
        text: qsTrId("composer.menu.copy")
        onTriggered: menu.field.copy()
    }
    MenuItem {
        objectName: "composerPasteMenuItem"
        enabled: menu.canPaste
        //: Composer text field menu: paste text, or attach pasted images
        //% "Paste"
        text: qsTrId("composer.menu.paste")
        onTriggered: menu.hook.paste()
    }
    MenuSeparator {
    }
    MenuItem {
        objectName: "composerSelectAllMenuItem"
        enabled: menu.field.length > 0
        //: Composer text field menu: select the whole text
        //% "Select All"
        text: qsTrId("composer.menu.selectAll")
        onTriggered: menu.field.selectAll()
    }
}
