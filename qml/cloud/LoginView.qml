import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Lumora

// The sign-in screen: two blurred lights on black behind the sign-in or the
// sign-up card. Sizes are in points of a 1080-pixel-high screen, so the card
// keeps its proportions and its touch targets on any window.
Item {
    id: view
    objectName: "loginView"

    readonly property real u: TouchSizes.minimum(width, height) / 60
    readonly property real rowHeight: 60 * u
    readonly property color grey: "#8e8e93"
    readonly property color purple: "#af52de"
    readonly property color blue: "#0a84ff"
    property bool showSignUp: false

    Component.onCompleted: {
        LoginPanel.reset()
        SignUpPanel.reset()
    }

    function openSignUp() {
        LoginPanel.createAccount()
        showSignUp = true
        toSignIn.stop()
        toSignUp.restart()
        LoginPanel.reset()
    }
    function openSignIn() {
        SignUpPanel.back()
        showSignUp = false
        toSignUp.stop()
        toSignIn.restart()
        SignUpPanel.reset()
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Item {
        id: lights
        anchors.fill: parent
        visible: false

        Rectangle {
            width: 600 * view.u; height: width; radius: width / 2
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: -300 * view.u
            anchors.verticalCenterOffset: -200 * view.u
            color: view.purple
            opacity: 0.3
        }
        Rectangle {
            width: 500 * view.u; height: width; radius: width / 2
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 300 * view.u
            anchors.verticalCenterOffset: 300 * view.u
            color: view.blue
            opacity: 0.2
        }
    }
    FastBlur {
        objectName: "backgroundLights"
        anchors.fill: parent
        source: lights
        radius: 100
    }

    ParallelAnimation {
        id: toSignUp
        NumberAnimation { target: signInCard; property: "slide"; from: 0; to: view.width / 2; duration: 300; easing.type: Easing.InOutQuad }
        NumberAnimation { target: signInCard; property: "opacity"; to: 0; duration: 300; easing.type: Easing.InOutQuad }
        NumberAnimation { target: signUpCard; property: "slide"; from: view.width / 2; to: 0; duration: 300; easing.type: Easing.InOutQuad }
        NumberAnimation { target: signUpCard; property: "opacity"; to: 1; duration: 300; easing.type: Easing.InOutQuad }
    }
    ParallelAnimation {
        id: toSignIn
        NumberAnimation { target: signUpCard; property: "slide"; from: 0; to: -view.width / 2; duration: 300; easing.type: Easing.InOutQuad }
        NumberAnimation { target: signUpCard; property: "opacity"; to: 0; duration: 300; easing.type: Easing.InOutQuad }
        NumberAnimation { target: signInCard; property: "slide"; from: -view.width / 2; to: 0; duration: 300; easing.type: Easing.InOutQuad }
        NumberAnimation { target: signInCard; property: "opacity"; to: 1; duration: 300; easing.type: Easing.InOutQuad }
    }

    // ---------------------------------------------------------------- sign-in panel
    LoginCard {
        id: signInCard
        objectName: "loginPanel"
        u: view.u
        enabled: !view.showSignUp
        visible: opacity > 0
        keptAboveKeyboard: signInButton

        ColumnLayout {
            width: parent.width
            spacing: (signInCard.typing ? 20 : 40) * view.u

            ColumnLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 20 * view.u
                visible: !signInCard.typing
                spacing: 10 * view.u
                SystemSymbol {
                    Layout.fillWidth: true
                    name: "camera.aperture"
                    size: 60 * view.u
                    font.weight: Font.Thin
                }
                Text {
                    objectName: "brandTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: "LUMORA"
                    color: "white"
                    font.pixelSize: 40 * view.u
                    font.weight: Font.Black
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 20 * view.u

                LoginField {
                    id: emailField
                    objectName: "emailField"
                    u: view.u
                    symbol: "envelope.fill"
                    email: true
                    placeholder: qsTranslate("Lumora", "Email Address")
                    text: LoginPanel.email
                    onTextEdited: LoginPanel.email = text
                    onFocused: LoginPanel.focusedField = "email"
                    onAccepted: LoginPanel.returnPressed("email")
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8 * view.u
                    LoginField {
                        id: passwordField
                        objectName: "passwordField"
                        u: view.u
                        symbol: "lock.fill"
                        secure: true
                        placeholder: qsTranslate("Lumora", "Password")
                        text: LoginPanel.password
                        onTextEdited: LoginPanel.password = text
                        onFocused: LoginPanel.focusedField = "password"
                        onAccepted: LoginPanel.returnPressed("password")
                    }
                    LinkButton {
                        objectName: "forgotPasswordLink"
                        Layout.alignment: Qt.AlignRight
                        Layout.rightMargin: 5 * view.u
                        u: view.u
                        text: qsTranslate("Lumora", "Forgot Password?")
                        onClicked: LoginPanel.forgotPassword()
                    }
                }
                MessageLine { u: view.u }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 15 * view.u

                PrimaryButton {
                    id: signInButton
                    objectName: "signInButton"
                    u: view.u
                    text: qsTranslate("Lumora", "Sign In")
                    active: true
                    enabled: !Auth.isLoading
                    onClicked: LoginPanel.signIn()
                }
                AbstractButton {
                    objectName: "createAccountButton"
                    Layout.fillWidth: true
                    implicitHeight: view.rowHeight
                    text: qsTranslate("Lumora", "Créer un compte")
                    onClicked: view.openSignUp()
                    contentItem: Text {
                        text: parent.text
                        color: "white"
                        font.pixelSize: 15 * view.u
                        font.weight: Font.Medium
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: 12 * view.u
                        color: Qt.rgba(1, 1, 1, 0.08)
                        border.width: 1
                        border.color: Qt.rgba(0.69, 0.32, 0.87, 0.5)
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 5 * view.u
                    Layout.bottomMargin: 5 * view.u
                    spacing: 10 * view.u
                    Rectangle { Layout.fillWidth: true; height: 1; color: view.grey; opacity: 0.5 }
                    Text { text: qsTranslate("Lumora", "OR"); color: view.grey; font.pixelSize: 12 * view.u }
                    Rectangle { Layout.fillWidth: true; height: 1; color: view.grey; opacity: 0.5 }
                }
                AbstractButton {
                    id: guest
                    objectName: "guestLoginButton"
                    Layout.fillWidth: true
                    implicitHeight: view.rowHeight
                    hoverEnabled: true
                    text: qsTranslate("Lumora", "Continue as Guest")
                    onClicked: LoginPanel.continueAsGuest()
                    contentItem: Text {
                        text: guest.text
                        color: guest.hovered ? "white" : view.grey
                        Behavior on color { ColorAnimation { duration: 200 } }
                        font.pixelSize: 15 * view.u
                        font.weight: Font.Medium
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                    background: Rectangle {
                        radius: 12 * view.u
                        color: Qt.rgba(1, 1, 1, guest.hovered ? 0.10 : 0.05)
                        Behavior on color { ColorAnimation { duration: 200 } }
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.2)
                    }
                }
            }
        }

        Connections {
            target: LoginPanel
            function onFocusedFieldChanged() {
                if (LoginPanel.focusedField === "email") emailField.forceActiveFocus()
                else if (LoginPanel.focusedField === "password") passwordField.forceActiveFocus()
            }
        }
    }

    // ---------------------------------------------------------------- sign-up panel
    SignUpCard {
        id: signUpCard
        objectName: "signUpPanel"
        u: view.u
        opacity: 0
        enabled: view.showSignUp
        visible: opacity > 0
        onBack: view.openSignIn()
    }
}
