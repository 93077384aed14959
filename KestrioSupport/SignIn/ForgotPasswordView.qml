import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kestrio.Controls
import Kestrio.SignIn

// The sheet that asks the server to e-mail a link for setting a new password. Starts afresh from
// the sign-in form's e-mail and server each time it opens; a request still running when it closes
// goes on, but no longer changes what the sheet shows.
FormSheet {
    id: sheet

    //! Opens the sheet for the form's e-mail as typed and its server.
    function present(email, server) {
        reset.start(email, server);
        open();
    }

    objectName: "forgotPasswordScreen"
    padding: 0

    ForgotPasswordViewModel {
        id: reset
    }
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ToolBar {
            Layout.fillWidth: true

            RowLayout {
                anchors.fill: parent

                Item {
                    Layout.preferredWidth: 64
                }
                Label {
                    Layout.fillWidth: true
                    //: Title of the password reset sheet
                    //% "Forgot Password"
                    text: qsTrId("Forgot Password")
                    horizontalAlignment: Text.AlignHCenter
                    font.bold: true
                    elide: Text.ElideRight
                }
                ToolButton {
                    objectName: "forgotPasswordDone"
                    //: Button that closes the password reset sheet
                    //% "Done"
                    text: qsTrId("Done")
                    onClicked: sheet.close()
                }
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth

            ColumnLayout {
                width: parent.width - 48
                x: 24
                spacing: 20

                Item {
                    Layout.preferredHeight: 4
                }
                ColumnLayout {
                    visible: !reset.isSent
                    Layout.fillWidth: true
                    spacing: 20

                    Label {
                        Layout.fillWidth: true
                        //: Header of the password reset form
                        //% "Enter the email address you use to sign in. We’ll send you a link to set a new password."
                        text: qsTrId("Enter the email address you use to sign in. We’ll send you a link to set a new password.")
                        wrapMode: Text.Wrap
                        color: palette.placeholderText
                    }
                    Label {
                        objectName: "forgotPasswordServer"
                        visible: reset.serverCaption !== ""
                        Layout.fillWidth: true
                        text: reset.serverCaption
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: palette.placeholderText
                    }
                    TextField {
                        id: emailField

                        objectName: "forgotPasswordEmail"
                        Layout.fillWidth: true
                        padding: 14
                        text: reset.email
                        //: Placeholder of an e-mail field
                        //% "Email"
                        placeholderText: qsTrId("Email")
                        Accessible.name: placeholderText
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                        onTextEdited: reset.email = text
                        onAccepted: {
                            if (reset.canSubmit)
                                sendButton.clicked();
                        }
                    }
                    ErrorBanner {
                        visible: reset.errorMessage !== ""
                        Layout.fillWidth: true
                        message: reset.errorMessage
                    }
                    Button {
                        id: sendButton

                        objectName: "forgotPasswordSend"
                        Layout.fillWidth: true
                        enabled: reset.canSubmit
                        //: Button that asks the server to mail a password reset link
                        //% "Send Reset Link"
                        Accessible.name: qsTrId("Send Reset Link")
                        onClicked: {
                            emailField.focus = false;
                            reset.submit();
                        }

                        contentItem: BusyLabel {
                            text: qsTrId("Send Reset Link")
                            busy: reset.isSubmitting
                        }
                        background: PrimaryButtonBackground {
                            enabled: sendButton.enabled
                        }
                    }
                }
                ColumnLayout {
                    visible: reset.isSent
                    Layout.fillWidth: true
                    spacing: 20

                    Label {
                        //: Header after a password reset link was requested
                        //% "Check your email"
                        text: qsTrId("Check your email")
                        font.pixelSize: 18
                        font.weight: Font.DemiBold
                    }
                    Label {
                        Layout.fillWidth: true
                        text: reset.confirmationText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: palette.placeholderText
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: steps.implicitHeight + 32
                        radius: 12
                        color: palette.alternateBase

                        ColumnLayout {
                            id: steps

                            anchors.fill: parent
                            anchors.margins: 16
                            spacing: 14

                            Label {
                                //: Title of the steps after a password reset link was requested
                                //% "Next steps"
                                text: qsTrId("Next steps")
                                font.bold: true
                            }
                            Repeater {
                                model: [
                                    //: Password reset, step 1
                                    //% "Open the email and click the reset link. It opens in your browser."
                                    qsTrId("Open the email and click the reset link. It opens in your browser."),
                                    //: Password reset, step 2
                                    //% "Choose a new password there."
                                    qsTrId("Choose a new password there."),
                                    //: Password reset, step 3
                                    //% "Come back to this app and sign in with the new password."
                                    qsTrId("Come back to this app and sign in with the new password.")]

                                delegate: RowLayout {
                                    id: step

                                    required property int index
                                    required property string modelData

                                    Layout.fillWidth: true
                                    spacing: 12
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: (step.index + 1) + ". " + step.modelData

                                    Label {
                                        Layout.alignment: Qt.AlignTop
                                        Layout.preferredWidth: 22
                                        Layout.preferredHeight: 22
                                        text: step.index + 1
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        font.pixelSize: 12
                                        font.bold: true

                                        background: Rectangle {
                                            radius: 11
                                            color: Qt.rgba(Theme.greyAccent.r, Theme.greyAccent.g, Theme.greyAccent.b, 0.15)
                                        }
                                    }
                                    Label {
                                        Layout.fillWidth: true
                                        text: step.modelData
                                        wrapMode: Text.Wrap
                                    }
                                }
                            }
                        }
                    }
                    Label {
                        Layout.fillWidth: true
                        //: Note after a password reset link was requested
                        //% "If your email is used in more than one workspace, the email lists a separate link for each one. Use the link for the workspace you want to sign in to."
                        text: qsTrId("If your email is used in more than one workspace, the email lists a separate link for each one. Use the link for the workspace you want to sign in to.")
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: palette.placeholderText
                    }
                    Button {
                        objectName: "forgotPasswordUseDifferentEmail"
                        flat: true
                        //: Button back to the password reset form
                        //% "Use a different email"
                        text: qsTrId("Use a different email")
                        onClicked: {
                            reset.useDifferentEmail();
                            emailField.forceActiveFocus();
                        }
                    }
                }
                Label {
                    Layout.fillWidth: true
                    //: Note on the password reset sheet. Must not suggest Google sign-in: the app has none.
                    //% "If your account was created with Google, it doesn’t have a password yet. Send the link anyway — use it to set a password, then sign in here."
                    text: "ℹ " + qsTrId("If your account was created with Google, it doesn’t have a password yet. Send the link anyway — use it to set a password, then sign in here.")
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: palette.placeholderText
                }
                Button {
                    objectName: "forgotPasswordContactSupport"
                    Layout.fillWidth: true
                    Layout.minimumHeight: 44
                    text: qsTrId("Contact Support")
                    onClicked: AppLinks.openExternalLink(reset.contactURL)
                }
                Item {
                    Layout.preferredHeight: 4
                }
            }
        }
    }
}
