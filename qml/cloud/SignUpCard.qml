import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The sign-up panel: names, e-mail, password, company, the language of the
// account's e-mails and the terms, sent once the form is complete.
LoginCard {
    id: card
    signal back()
    keptAboveKeyboard: signUpButton

    readonly property color grey: "#8e8e93"

    ColumnLayout {
        width: parent.width
        spacing: (card.typing ? 14 : 28) * card.u

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 10 * card.u

            AbstractButton {
                id: backButton
                objectName: "backToSignInButton"
                Layout.fillWidth: true
                implicitHeight: 60 * card.u
                text: qsTranslate("Lumora", "Retour à la connexion")
                onClicked: card.back()
                contentItem: RowLayout {
                    spacing: 5 * card.u
                    SystemSymbol { name: "chevron.left"; size: 16 * card.u; color: card.grey; font.bold: true }
                    Text { text: backButton.text; color: card.grey; font.pixelSize: 16 * card.u }
                    Item { Layout.fillWidth: true }
                }
                background: null
            }
            SystemSymbol {
                visible: !card.typing
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8 * card.u
                name: "person.badge.plus"
                size: 48 * card.u
                font.weight: Font.Thin
            }
            Text {
                visible: !card.typing
                objectName: "signUpTitle"
                Layout.alignment: Qt.AlignHCenter
                text: qsTranslate("Lumora", "Créer un compte")
                color: "white"
                font.pixelSize: 30 * card.u
                font.weight: Font.Black
            }
            Text {
                visible: !card.typing
                Layout.alignment: Qt.AlignHCenter
                text: qsTranslate("Lumora", "REJOINDRE LUMORA")
                color: card.grey
                font.pixelSize: 12 * card.u
                font.bold: true
                font.letterSpacing: 4 * card.u
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12 * card.u

            RowLayout {
                Layout.fillWidth: true
                spacing: 12 * card.u
                LoginField {
                    id: firstName
                    objectName: "firstNameField"
                    u: card.u
                    symbol: "person.fill"
                    symbolWidth: 22
                    placeholder: qsTranslate("Lumora", "Prénom *")
                    text: SignUpPanel.firstName
                    onTextEdited: SignUpPanel.firstName = text
                    onFocused: SignUpPanel.focusedField = "firstName"
                    onAccepted: SignUpPanel.returnPressed("firstName")
                }
                LoginField {
                    id: lastName
                    objectName: "lastNameField"
                    u: card.u
                    placeholder: qsTranslate("Lumora", "Nom *")
                    text: SignUpPanel.lastName
                    onTextEdited: SignUpPanel.lastName = text
                    onFocused: SignUpPanel.focusedField = "lastName"
                    onAccepted: SignUpPanel.returnPressed("lastName")
                }
            }
            LoginField {
                id: email
                objectName: "signUpEmailField"
                u: card.u
                symbol: "envelope.fill"
                symbolWidth: 22
                email: true
                placeholder: qsTranslate("Lumora", "Email *")
                text: SignUpPanel.email
                onTextEdited: SignUpPanel.email = text
                onFocused: SignUpPanel.focusedField = "email"
                onAccepted: SignUpPanel.returnPressed("email")
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6 * card.u
                LoginField {
                    id: password
                    objectName: "signUpPasswordField"
                    u: card.u
                    symbol: "lock.fill"
                    symbolWidth: 22
                    secure: true
                    placeholder: qsTranslate("Lumora", "Mot de passe *")
                    text: SignUpPanel.password
                    onTextEdited: SignUpPanel.password = text
                    onFocused: SignUpPanel.focusedField = "password"
                    onAccepted: SignUpPanel.returnPressed("password")
                }
                Text {
                    objectName: "passwordHint"
                    Layout.fillWidth: true
                    Layout.leftMargin: 4 * card.u
                    wrapMode: Text.WordWrap
                    text: qsTranslate("Lumora", "Min. 10 caractères, avec majuscule, minuscule et chiffre.")
                    color: card.grey
                    font.pixelSize: 11 * card.u
                }
            }
            LoginField {
                id: company
                objectName: "companyField"
                u: card.u
                symbol: "building.2.fill"
                symbolWidth: 22
                placeholder: qsTranslate("Lumora", "Nom de l'entreprise (facultatif)")
                text: SignUpPanel.company
                onTextEdited: SignUpPanel.company = text
                onFocused: SignUpPanel.focusedField = "company"
                onAccepted: SignUpPanel.returnPressed("company")
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 60 * card.u
                radius: 12 * card.u
                color: Qt.rgba(1, 1, 1, 0.1)
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16 * card.u
                    anchors.rightMargin: 8 * card.u
                    spacing: 8 * card.u
                    SystemSymbol { Layout.preferredWidth: 22 * card.u; name: "globe"; size: 20 * card.u; color: card.grey }
                    Text {
                        Layout.fillWidth: true
                        text: qsTranslate("Lumora", "Langue de communication *")
                        color: "white"
                        font.pixelSize: 14 * card.u
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                    }
                    ComboBox {
                        id: language
                        objectName: "languageChoice"
                        Layout.preferredWidth: 140 * card.u
                        Layout.fillHeight: true
                        background: Rectangle { color: Qt.rgba(1, 1, 1, 0.08); radius: 8 * card.u }
                        contentItem: Text {
                            leftPadding: 10 * card.u
                            text: language.displayText
                            color: "white"
                            font: language.font
                            verticalAlignment: Text.AlignVCenter
                        }
                        model: SignUpPanel.communicationLanguages
                        textRole: "label"
                        valueRole: "code"
                        font.pixelSize: 15 * card.u
                        currentIndex: indexOfValue(SignUpPanel.preferredLocale)
                        onActivated: SignUpPanel.preferredLocale = currentValue
                    }
                }
            }
            Text {
                visible: !card.typing
                Layout.fillWidth: true
                Layout.leftMargin: 4 * card.u
                text: qsTranslate("Lumora", "Les emails automatiques du compte, comme l'email de bienvenue, vous sont envoyés dans cette langue.")
                color: card.grey
                font.pixelSize: 11 * card.u
                wrapMode: Text.WordWrap
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10 * card.u
                AbstractButton {
                    objectName: "termsCheckBox"
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: 60 * card.u
                    implicitHeight: 60 * card.u
                    onClicked: SignUpPanel.toggleTerms()
                    contentItem: SystemSymbol {
                        name: SignUpPanel.acceptedTerms ? "checkmark.square.fill" : "square"
                        color: SignUpPanel.acceptedTerms ? "#af52de" : card.grey
                        size: 28 * card.u
                    }
                    background: null
                }
                Text {
                    objectName: "termsText"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    textFormat: Text.StyledText
                    text: SignUpPanel.termsText
                    color: card.grey
                    linkColor: "#0a84ff"
                    font.pixelSize: 13 * card.u
                    wrapMode: Text.WordWrap
                    onLinkActivated: (link) => SignUpPanel.openLink(link)
                }
            }
            MessageLine { u: card.u }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 12 * card.u
            PrimaryButton {
                id: signUpButton
                objectName: "signUpButton"
                u: card.u
                text: qsTranslate("Lumora", "Créer mon compte")
                active: SignUpPanel.isValid
                enabled: SignUpPanel.isValid && !Auth.isLoading
                onClicked: SignUpPanel.submit()
            }
            LinkButton {
                objectName: "alreadyRegisteredLink"
                Layout.alignment: Qt.AlignHCenter
                u: card.u
                text: qsTranslate("Lumora", "Déjà inscrit ? Se connecter")
                onClicked: card.back()
            }
        }
    }

    Connections {
        target: SignUpPanel
        function onFocusedFieldChanged() {
            const fields = {firstName: firstName, lastName: lastName, email: email, password: password, company: company}
            const field = fields[SignUpPanel.focusedField]
            if (field) field.forceActiveFocus()
        }
    }
}
