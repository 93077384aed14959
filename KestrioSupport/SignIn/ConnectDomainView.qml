import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.SignIn

// The sheet that connects a custom domain by its address or an add-server link. Each presentation
// starts afresh; while the domain is checked the sheet cannot be closed.
FormSheet {
    id: sheet

    //! The domain was stored under this server id; the sheet then closes.
    signal connected(string serverId)

    //! Opens the sheet, prefilled from an add-server link's host and name (both empty for none). A
    //! sheet already on display starts afresh with them at once.
    function present(host, name) {
        domain.start(host, name);
        if (opened)
            sheet.applyPrefill();
        else
            open();
    }

    function applyPrefill() {
        if (domain.applyPrefill())
            addressField.forceActiveFocus();
    }

    objectName: "connectDomainScreen"
    padding: 0
    closePolicy: domain.isChecking ? Popup.NoAutoClose : Popup.CloseOnEscape
    onOpened: sheet.applyPrefill()

    ConnectDomainViewModel {
        id: domain

        onConnected: serverId => sheet.connected(serverId)
        onCloseRequested: sheet.close()
        onNameFocusRequested: nameField.forceActiveFocus()
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ToolBar {
            Layout.fillWidth: true

            RowLayout {
                anchors.fill: parent

                ToolButton {
                    objectName: "connectDomainCancel"
                    text: qsTrId("common.cancel")
                    enabled: !domain.isChecking
                    onClicked: sheet.close()
                }
                Label {
                    Layout.fillWidth: true
                    //: Title of the connect-domain sheet
                    //% "Connect Domain"
                    text: qsTrId("auth.server.connect.title")
                    horizontalAlignment: Text.AlignHCenter
                    font.bold: true
                    elide: Text.ElideRight
                }
                BusyIndicator {
                    visible: domain.isChecking
                    running: visible
                    Layout.preferredHeight: 28
                    Layout.preferredWidth: 28
                    //: Accessibility label of the spinner while a domain is checked
                    //% "Checking domain…"
                    Accessible.name: qsTrId("auth.server.connect.checking")
                }
                ToolButton {
                    objectName: "connectDomainSubmit"
                    visible: !domain.isChecking
                    //: Button that connects the domain
                    //% "Connect"
                    text: qsTrId("auth.server.connect.confirm")
                    enabled: domain.canSubmit
                    onClicked: domain.submit()
                }
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth

            ColumnLayout {
                width: parent.width
                spacing: 16

                ColumnLayout {
                    objectName: "connectDomainLinkPrompt"
                    visible: domain.linkQuestion !== ""
                    Layout.fillWidth: true
                    Layout.margins: 16
                    Layout.bottomMargin: 0
                    spacing: 6
                    Accessible.role: Accessible.Grouping
                    Accessible.name: domain.linkQuestion

                    Label {
                        Layout.fillWidth: true
                        text: domain.linkQuestion
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.bold: true
                    }
                    Label {
                        Layout.fillWidth: true
                        //: Caution under the question of an add-server link
                        //% "Only connect it if you trust where this link came from."
                        text: "⚠ " + qsTrId("auth.server.link.caution")
                        wrapMode: Text.Wrap
                        font.pixelSize: 13
                        color: palette.placeholderText
                    }
                }
                GridLayout {
                    Layout.fillWidth: true
                    Layout.margins: 16
                    Layout.bottomMargin: 0
                    columns: 2
                    columnSpacing: 12

                    Label {
                        text: qsTrId("auth.server.label")
                    }
                    TextField {
                        id: addressField

                        objectName: "connectDomainAddress"
                        Layout.fillWidth: true
                        text: domain.address
                        //: Placeholder of the domain field. Do not translate the example domain.
                        //% "e.g. help.example.com"
                        placeholderText: qsTrId("auth.server.connect.domainPlaceholder")
                        Accessible.name: qsTrId("auth.server.label")
                        horizontalAlignment: TextInput.AlignRight
                        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                        onTextEdited: domain.address = text
                        onAccepted: nameField.forceActiveFocus()
                    }
                    Label {
                        //: Label of the domain's name field
                        //% "Name"
                        text: qsTrId("auth.server.connect.nameLabel")
                    }
                    TextField {
                        id: nameField

                        objectName: "connectDomainName"
                        Layout.fillWidth: true
                        text: domain.name
                        //: Placeholder of the domain's name field
                        //% "Optional"
                        placeholderText: qsTrId("auth.server.connect.namePlaceholder")
                        Accessible.name: qsTrId("auth.server.connect.nameLabel")
                        horizontalAlignment: TextInput.AlignRight
                        onTextEdited: domain.name = text
                        onAccepted: domain.submitIfReady()
                    }
                }
                Label {
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    //: Footer under the domain fields
                    //% "Enter the domain your workspace admin gave you, or paste a link to it. The name is only shown on this device."
                    text: qsTrId("auth.server.connect.footer")
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: palette.placeholderText
                }
                ErrorBanner {
                    objectName: "connectDomainError"
                    visible: domain.errorMessage !== ""
                    Layout.fillWidth: true
                    Layout.margins: 16
                    message: domain.errorMessage
                    Accessible.role: Accessible.StaticText
                    Accessible.name: domain.errorMessage
                }
            }
        }
    }
}
