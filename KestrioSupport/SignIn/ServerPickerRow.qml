import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.SignIn

// The "Domain" menu of a sign-in form: the built-in domain, the connected ones and "Connect
// Domain…", which opens the connect-domain sheet and chooses the domain connected there.
AbstractButton {
    id: row

    required property ServerPickerViewModel picker
    //! The sign-in screen's centred caption; otherwise a form row with the label and the choice.
    property bool inlineStyle: true

    objectName: "serverPicker"
    padding: row.inlineStyle ? 6 : 8
    leftPadding: 10
    rightPadding: 10
    //: Label of the domain menu
    //% "Domain"
    Accessible.name: qsTrId("auth.server.label")
    Accessible.description: picker.selectionTitle
    onClicked: menu.popup(row, 0, row.height)

    // Only the keyboard focus is drawn; the caption itself stays as plain as a heading.
    background: Rectangle {
        visible: row.visualFocus
        radius: 8
        color: "transparent"
        border.width: 2
        border.color: row.palette.highlight
    }

    contentItem: RowLayout {
        spacing: row.inlineStyle ? 4 : 12

        Label {
            visible: !row.inlineStyle
            text: qsTrId("auth.server.label")
        }
        Item {
            visible: !row.inlineStyle
            Layout.fillWidth: true
            Layout.minimumWidth: 8
        }
        Label {
            Layout.fillWidth: row.inlineStyle
            text: row.inlineStyle ? row.picker.caption : row.picker.selectionTitle
            textFormat: Text.PlainText
            horizontalAlignment: row.inlineStyle ? Text.AlignHCenter : Text.AlignRight
            maximumLineCount: row.inlineStyle ? 2 : 1
            wrapMode: row.inlineStyle ? Text.Wrap : Text.NoWrap
            elide: Text.ElideMiddle
            font.pixelSize: 13
            font.weight: row.inlineStyle && !row.picker.selectionIsBuiltIn ? Font.DemiBold : Font.Normal
            color: row.inlineStyle && !row.picker.selectionIsBuiltIn ? palette.windowText : palette.placeholderText
        }
        Label {
            text: "⇅"
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: palette.placeholderText
            Accessible.ignored: true
        }
    }

    Menu {
        id: menu

        objectName: "serverPickerMenu"

        Instantiator {
            model: row.picker.items
            onObjectAdded: (index, object) => {
                menu.insertItem(index, object);
                object.chosen.connect(row.picker.select);
            }
            onObjectRemoved: (index, object) => menu.removeItem(object)

            delegate: PlainMenuItem {
                id: item

                required property var modelData

                signal chosen(string serverId)

                objectName: "serverPickerItem-" + item.modelData.id
                checkable: true
                checked: item.modelData.checked
                text: item.modelData.subtitle === "" ? item.modelData.title : item.modelData.title + "\n" + item.modelData.subtitle
                onTriggered: {
                    const serverId = item.modelData.id;
                    // Choosing the item already on changes nothing, its mark included.
                    item.checked = Qt.binding(() => item.modelData.checked);
                    // Closed first: the choice rebuilds the items, this one included, and a menu whose
                    // triggered item is gone stays open over the form when chosen from the keyboard.
                    menu.close();
                    item.chosen(serverId);
                }
            }
        }
        MenuSeparator {
        }
        MenuItem {
            objectName: "serverPickerConnect"
            //: Menu item that opens the connect-domain sheet
            //% "Connect Domain…"
            text: qsTrId("auth.server.connect.option")
            onTriggered: connectSheet.present("", "")
        }
    }

    ConnectDomainView {
        id: connectSheet

        onConnected: serverId => row.picker.select(serverId)
    }
}
