import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Composer
import Kestrio.Controls
import Kestrio.Translation

// The Translate chip with its language menu. Without a known language the chip itself opens the
// menu, and picking a language translates at once; switched off for the workspace it shows dimmed.
RowLayout {
    id: control

    required property DraftTranslator translator
    property bool isDraftEmpty: true
    // Short of room: the chip shows its symbol alone, except while translating.
    property bool compact: false
    readonly property bool notEnabled: control.translator.availability === DraftTranslator.NotEnabled
    readonly property bool hasTarget: control.translator.targetLocale !== ""
    readonly property bool translating: control.translator.isTranslating
    // The chip's width with its title, so the row can tell whether titles fit.
    readonly property real titledWidth: translateChip.titledWidth + (languageChip.visible ? languageChip.implicitWidth + spacing : 0)

    signal translateRequested
    signal languageChosen(string locale, bool translateNow)

    function openMenu(anchor: Item, translateNow: bool) {
        languageMenu.translateNow = translateNow;
        languageMenu.popup(anchor, 0, anchor.height + 4);
    }

    spacing: 4

    ComposerChip {
        id: translateChip

        objectName: "translateDraftButton"
        symbol: "globe"
        showsTitle: !control.compact || control.translating
        enabled: !control.isDraftEmpty && !control.translating
        opacity: control.notEnabled ? 0.4 : 1
        text: control.translating ?
        //: Draft translation in progress
        //% "Translating…"
        qsTrId("composer.translate.inProgress") :
        //: Composer button that translates the draft into the customer's language
        //% "Translate"
        qsTrId("composer.translate.button")
        Accessible.name: control.notEnabled || control.hasTarget ? control.translator.translateAccessibleName :
        //: Spoken name of the Translate menu when the customer's language is unknown
        //% "Translate draft, choose a language"
        qsTrId("composer.translate.chooseA11y")
        onClicked: {
            if (control.notEnabled || control.hasTarget)
                control.translateRequested();
            else
                control.openMenu(translateChip, true);
        }

        BusyIndicator {
            anchors.left: parent.left
            anchors.leftMargin: parent.leftPadding - 3
            anchors.verticalCenter: parent.verticalCenter
            width: parent.symbolSize + 6
            height: width
            running: control.translating
            visible: running
        }
    }

    ComposerChip {
        id: languageChip

        objectName: "translateLanguageMenu"
        visible: !control.notEnabled && control.hasTarget
        enabled: !control.translating
        symbol: "chevron.down"
        text: control.translator.targetLanguageName
        Accessible.name: control.translator.languageAccessibleName
        onClicked: control.openMenu(languageChip, false)
    }

    Menu {
        id: languageMenu

        property bool translateNow: false

        objectName: "translateLanguageChoices"

        MenuSeparator {
            contentItem: Label {
                //: Title of the menu that picks which language the draft is translated into
                //% "Translate reply into"
                text: qsTrId("composer.translate.menuTitle")
                textFormat: Text.PlainText
                font.bold: true
                leftPadding: 12
            }
        }

        Instantiator {
            model: control.translator.languageItems
            onObjectAdded: (index, object) => languageMenu.insertItem(index + 1, object)
            onObjectRemoved: (index, object) => languageMenu.removeItem(object)

            // The delegate is a component of its own; the linter of Qt 6.4 cannot see the ids there.
            // qmllint disable unqualified
            delegate: PlainMenuItem {
                required property var modelData

                indicator: null
                arrow: null
                objectName: "translateLanguage_" + modelData.locale
                symbol: !languageMenu.translateNow && modelData.locale === control.translator.targetLocale ? "checkmark" : ""
                text: modelData.label
                onTriggered: control.languageChosen(modelData.locale, languageMenu.translateNow)
            }
            // qmllint enable unqualified
        }
    }
}
