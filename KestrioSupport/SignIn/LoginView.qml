import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.Session
import Kestrio.SignIn

// The screen shown while no account is signed in: the domain, why the saved accounts cannot be read
// (with Retry) when they cannot, e-mail and password, the workspace ID when the workflow asks for
// one, the banner, Sign In, "Forgot password?" and the legal notice.
// The root replaces it with the inbox once a sign-in succeeds.
FocusScope {
    id: loginView

    // The sign-in action: the focus leaves the fields, the banner clears and the attempt starts.
    function submit() {
        loginView.forceActiveFocus();
        model.submit();
    }

    objectName: "loginView"
    // The cursor starts where typing begins: the password after a sign-out prefill, else the e-mail.
    Component.onCompleted: {
        if (model.takeEmailPrefill())
            passwordField.forceActiveFocus();
        else
            emailField.forceActiveFocus();
    }

    LoginViewModel {
        id: model

        session: AppSession
    }
    Rectangle {
        anchors.fill: parent
        color: palette.window
    }
    Flickable {
        id: scroller

        readonly property real bottomInset: Math.min(height * 0.06, 48)

        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(form.implicitHeight + 48, height - bottomInset) + bottomInset
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
        }

        ColumnLayout {
            id: form

            objectName: "loginForm"
            width: Math.min(480, scroller.width - 48)
            x: (scroller.width - width) / 2
            y: Math.max(24, (scroller.contentHeight - scroller.bottomInset - implicitHeight) / 2)
            spacing: 24

            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: form.width
                Layout.bottomMargin: 8
                spacing: 8

                Label {
                    objectName: "loginTitle"
                    Layout.alignment: Qt.AlignHCenter
                    text: "Kestrio"
                    font.pixelSize: 22
                    font.weight: Font.DemiBold
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    //: Subtitle of the sign-in screen
                    //% "Sign in with your workspace account"
                    text: qsTrId("Sign in with your workspace account")
                    color: palette.placeholderText
                }
                ServerPickerRow {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.maximumWidth: form.width
                    picker: model.serverPicker
                    enabled: !model.isSubmitting
                }
            }
            ColumnLayout {
                visible: AppSession.storageProblem !== ""
                Layout.fillWidth: true
                spacing: 12

                ErrorBanner {
                    objectName: "loginStorageProblemBanner"
                    Layout.fillWidth: true
                    message: AppSession.storageProblem
                }
                Button {
                    objectName: "loginStorageRetryButton"
                    Layout.fillWidth: true
                    Layout.minimumHeight: 44
                    //: Button under the message that the saved accounts cannot be read; reads them again
                    //% "Try Again"
                    text: qsTrId("auth.storage.retry")
                    onClicked: AppSession.retryRestore()
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 12

                TextField {
                    id: emailField

                    objectName: "loginEmailField"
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

                    objectName: "loginPasswordField"
                    Layout.fillWidth: true
                    padding: 14
                    text: model.password
                    //: Placeholder of the password field
                    //% "Password"
                    placeholderText: qsTrId("Password")
                    Accessible.name: placeholderText
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhHiddenText | Qt.ImhNoPredictiveText
                    onTextEdited: model.password = text
                    onAccepted: {
                        if (model.canSubmit)
                            loginView.submit();
                    }
                }
                WorkspaceSlugField {
                    visible: model.needsWorkspaceSlug
                    Layout.fillWidth: true
                    text: model.workspaceSlug
                    onTextEdited: model.workspaceSlug = text
                    onAccepted: {
                        if (model.canSubmit)
                            loginView.submit();
                    }
                }
            }
            ColumnLayout {
                visible: model.errorMessage !== ""
                Layout.fillWidth: true
                spacing: 12

                ErrorBanner {
                    Layout.fillWidth: true
                    message: model.errorMessage
                }
                Button {
                    objectName: "loginSetPasswordButton"
                    visible: model.offersPasswordSetup
                    Layout.fillWidth: true
                    Layout.minimumHeight: 44
                    //: Button under the message of an account without a password
                    //% "Set a Password"
                    text: qsTrId("auth.server.setPassword")
                    font.weight: Font.DemiBold
                    onClicked: forgotPassword.present(model.email, model.server)
                }
            }
            Button {
                id: signInButton

                objectName: "loginSubmitButton"
                Layout.fillWidth: true
                enabled: model.canSubmit
                //: Button that signs in
                //% "Sign In"
                Accessible.name: qsTrId("Sign In")
                onClicked: loginView.submit()

                contentItem: BusyLabel {
                    text: qsTrId("Sign In")
                    busy: model.isSubmitting
                }
                background: PrimaryButtonBackground {
                    enabled: signInButton.enabled
                }
            }
            Button {
                objectName: "loginForgotPasswordButton"
                Layout.alignment: Qt.AlignHCenter
                flat: true
                //: Button that opens the password reset sheet
                //% "Forgot password?"
                text: qsTrId("Forgot password?")
                font.pixelSize: 13
                onClicked: forgotPassword.present(model.email, model.server)
            }
            LoginLegalNotice {
                Layout.fillWidth: true
                Layout.topMargin: 4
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
