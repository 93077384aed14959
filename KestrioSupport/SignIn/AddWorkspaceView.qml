import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.Session
import Kestrio.SignIn

// The sheet in which an agent who is signed in signs in to one more workspace, keeping the others:
// the same workflow as the sign-in screen (domain, workspace ID, workspace picker, "Set a Password").
// It never closes itself after a sign-in: it reports `added` and the presenter closes it. It cannot
// be closed while a sign-in runs.
FormSheet {
    id: sheet

    //! The e-mail address to start with (may be empty) and the server (a ServerProfile).
    required property string initialEmail
    required property var initialServer

    // A workspace was signed in.
    signal added

    // The focus leaves the fields and the attempt starts.
    function submit() {
        form.forceActiveFocus();
        model.submit();
    }

    objectName: "addWorkspaceScreen"
    padding: 0
    closePolicy: model.isSubmitting ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside
    Component.onCompleted: model.prepare(sheet.initialEmail, sheet.initialServer)
    // The cursor starts where typing begins: the password when the address is known.
    onOpened: {
        if (model.email === "")
            emailField.forceActiveFocus();
        else
            passwordField.forceActiveFocus();
    }

    LoginViewModel {
        id: model

        session: AppSession
        onSignedIn: sheet.added()
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent

            ToolButton {
                objectName: "addWorkspaceCancel"
                enabled: !model.isSubmitting
                //: Generic cancel button
                //% "Cancel"
                text: qsTrId("common.cancel")
                onClicked: sheet.close()
            }
            Label {
                Layout.fillWidth: true
                //: Title of the sheet that signs in to one more workspace, and the Settings button that opens it
                //% "Add Workspace"
                text: qsTrId("auth.workspaces.add")
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                elide: Text.ElideRight
            }
            Item {
                Layout.preferredWidth: 64
            }
        }
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            id: form

            width: parent.width - 48
            x: 24
            spacing: 14

            Item {
                Layout.preferredHeight: 4
            }
            ServerPickerRow {
                Layout.fillWidth: true
                picker: model.serverPicker
                inlineStyle: false
                enabled: !model.isSubmitting
            }
            TextField {
                id: emailField

                objectName: "addWorkspaceEmail"
                Layout.fillWidth: true
                padding: 14
                text: model.email
                placeholderText: qsTrId("Email")
                Accessible.name: placeholderText
                inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                onTextEdited: model.email = text
                onAccepted: passwordField.forceActiveFocus()
            }
            TextField {
                id: passwordField

                objectName: "addWorkspacePassword"
                Layout.fillWidth: true
                padding: 14
                text: model.password
                placeholderText: qsTrId("Password")
                Accessible.name: placeholderText
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhSensitiveData | Qt.ImhHiddenText | Qt.ImhNoPredictiveText
                onTextEdited: model.password = text
                onAccepted: {
                    if (model.canSubmit)
                        sheet.submit();
                }
            }
            WorkspaceSlugField {
                objectName: "addWorkspaceSlugField"
                visible: model.needsWorkspaceSlug
                Layout.fillWidth: true
                text: model.workspaceSlug
                onTextEdited: model.workspaceSlug = text
                onAccepted: {
                    if (model.canSubmit)
                        sheet.submit();
                }
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                font.pixelSize: 12 * TextScale.factor
                color: palette.placeholderText
                //: Under the fields of the sheet that signs in to one more workspace
                //% "Sign in to another workspace. You’ll stay signed in to the ones you already have."
                text: qsTrId("auth.workspaces.addMessage")
            }
            ErrorBanner {
                objectName: "addWorkspaceError"
                visible: model.errorMessage !== ""
                Layout.fillWidth: true
                message: model.errorMessage
            }
            Button {
                objectName: "addWorkspaceSetPasswordButton"
                visible: model.errorMessage !== "" && model.offersPasswordSetup
                Layout.fillWidth: true
                text: qsTrId("auth.server.setPassword")
                onClicked: forgotPassword.present(model.email, model.server)
            }
            Button {
                id: submitButton

                objectName: "addWorkspaceSubmit"
                Layout.fillWidth: true
                enabled: model.canSubmit
                Accessible.name: qsTrId("Sign In")
                onClicked: sheet.submit()

                contentItem: BusyLabel {
                    text: qsTrId("Sign In")
                    busy: model.isSubmitting
                }
                background: PrimaryButtonBackground {
                    enabled: submitButton.enabled
                }
            }
        }
    }
    ForgotPasswordView {
        id: forgotPassword
    }
    WorkspacePickerView {
        id: picker

        property string shownId

        rows: model.pickerRows
        onSelected: slug => model.selectWorkspace(slug)
        onClosed: model.pickerClosed(shownId)

        Connections {
            function onPickerChanged() {
                if (model.pickerId !== "") {
                    picker.shownId = model.pickerId;
                    picker.open();
                } else {
                    picker.close();
                }
            }

            target: model
        }
    }
}
