import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The account: who is signed in, the web portal, the admin code, the
// language, the version and its updates, log-out and deletion.
ColumnLayout {
    id: section
    objectName: "accountSection"
    spacing: 16

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    Component.onCompleted: AccountSettings.reset()

    component Caption: Text {
        color: AdminColor.secondaryText
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    component Field: AdminTextField {
        Layout.fillWidth: true
        Layout.minimumWidth: 160
    }

    AdminSectionCard {
        objectName: "accountInfoCard"
        title: qsTranslate("Lumora", "Informations du Compte")
        symbol: "person.crop.circle.fill"
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: identity.implicitHeight + 24
            radius: 12
            color: Qt.rgba(1, 1, 1, 0.06)
            RowLayout {
                id: identity
                anchors.fill: parent
                anchors.margins: 12
                spacing: 16
                Rectangle {
                    width: 56
                    height: 56
                    radius: 28
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#0a84ff" }
                        GradientStop { position: 1; color: "#bf5af2" }
                    }
                    Text {
                        objectName: "avatarInitial"
                        anchors.centerIn: parent
                        text: AccountSettings.avatarInitial
                        color: "white"
                        font.pixelSize: 26
                        font.bold: true
                    }
                }
                Text {
                    objectName: "accountEmail"
                    text: AccountSettings.emailLine
                    color: "white"
                    font.pixelSize: AdminTypography.label
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }
        Caption {
            objectName: "sessionEndedNotice"
            visible: AccountSettings.sessionEnded
            color: AdminColor.warning
            text: qsTranslate("Lumora", "La session du compte a été terminée : les photos, suppressions et événements attendent une nouvelle connexion.")
        }
        AdminAccountActionButton {
            objectName: "signInAgainButton"
            visible: AccountSettings.sessionEnded
            symbol: "arrow.clockwise"
            text: qsTranslate("Lumora", "Se reconnecter au compte")
            tint: AdminColor.warning
            onClicked: AccountSettings.signInAgain()
        }
        Caption {
            objectName: "guestNotice"
            visible: AccountSettings.isGuest
            text: qsTranslate("Lumora", "Cette borne est utilisée sans compte : rien n'est envoyé au cloud. Connectez-vous pour retrouver vos événements et partager les photos.")
        }
        AdminAccountActionButton {
            objectName: "guestSignInButton"
            visible: AccountSettings.isGuest
            symbol: "person.crop.circle.fill"
            text: qsTranslate("Lumora", "Se connecter à un compte")
            tint: AdminColor.primary
            // Home first, as for a log-out, so the sign-in never lands in the panel without its code.
            onClicked: {
                AccountSettings.signInWithAccount()
                AdminPanel.closeAdmin()
            }
        }
        AdminAccountActionButton {
            objectName: "portalButton"
            symbol: "safari.fill"
            text: qsTranslate("Lumora", "Gérer mon compte sur %1").arg(AccountSettings.portalHost)
            tint: AdminColor.primary
            onClicked: AccountSettings.openPortal()
            SystemSymbol {
                name: "arrow.up.right.square"
                size: 20
                color: AdminColor.primary
            }
        }
        Caption {
            text: qsTranslate("Lumora", "Modifiez votre email et votre mot de passe depuis le portail web.")
        }
        Caption {
            objectName: "siteHostFromEnvironment"
            visible: AccountSettings.siteHostFromEnvironment
            text: qsTranslate("Lumora", "Adresse du portail fixée par l'environnement (SITE_HOST) : %1").arg(AccountSettings.portalHost)
        }
        AdminTextFieldRow {
            objectName: "siteHostRow"
            visible: !AccountSettings.siteHostFromEnvironment
            title: qsTranslate("Lumora", "Adresse du portail (au prochain démarrage)")
            text: AccountSettings.storedSiteHost
            placeholderText: AccountSettings.portalHost
            onSubmitted: text => AccountSettings.setSiteHost(text)
        }
        Caption {
            objectName: "siteHostMessage"
            visible: text.length > 0
            text: AccountSettings.siteHostMessage
        }
    }

    AdminSectionCard {
        objectName: "adminCodeCard"
        title: qsTranslate("Lumora", "Sécurité")
        symbol: "lock.shield.fill"
        Text {
            text: qsTranslate("Lumora", "Code d'accès admin rapide (écran d'accueil)")
            color: "white"
            font.pixelSize: AdminTypography.label
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Caption {
            text: qsTranslate("Lumora", "Utilisé par le raccourci Ctrl+A et l'icône engrenage sur l'écran d'accueil pour revenir à l'admin sans se reconnecter. Vide = accès à l'admin sans code.")
        }
        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Field {
                id: codeField
                objectName: "adminCodeField"
                text: AccountSettings.adminCode
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhSensitiveData
                placeholderText: qsTranslate("Lumora", "4 chiffres")
                onAccepted: AccountSettings.setAdminCode(text)
            }
            AdminConfirmationButton {
                objectName: "adminCodeButton"
                text: qsTranslate("Lumora", "Valider")
                fill: AdminColor.primary
                rowHeight: section.touch
                Layout.fillWidth: false
                Layout.preferredWidth: 140
                onClicked: AccountSettings.setAdminCode(codeField.text)
            }
        }
        Text {
            objectName: "adminCodeMessage"
            visible: text.length > 0
            text: AccountSettings.adminCodeMessage
            color: AccountSettings.adminCodeRefused ? AdminColor.destructive : AdminColor.confirm
            font.pixelSize: AdminTypography.caption
        }
    }

    AdminLanguageCard {}

    AdminKeyboardCard {}

    AdminSectionCard {
        objectName: "applicationCard"
        title: qsTranslate("Lumora", "Application")
        symbol: "arrow.down.circle.fill"
        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true
                Text {
                    objectName: "versionLine"
                    text: qsTranslate("Lumora", "Version %1").arg(Updater.versionLabel)
                    color: "white"
                    font.pixelSize: AdminTypography.label
                    font.weight: Font.DemiBold
                }
                Caption {
                    text: qsTranslate("Lumora", "Lancez la mise à jour en dehors de vos événements.")
                }
                Caption {
                    objectName: "updateStatus"
                    visible: text.length > 0
                    text: Updater.statusText
                    color: Updater.updateAvailable ? AdminColor.confirm : AdminColor.secondaryText
                }
            }
            AdminConfirmationButton {
                objectName: "checkUpdatesButton"
                text: qsTranslate("Lumora", "Rechercher les mises à jour")
                fill: AdminColor.primary
                rowHeight: section.touch
                Layout.fillWidth: false
                onClicked: Updater.checkForUpdates()
            }
        }
    }

    AdminSectionCard {
        objectName: "accountSecurityCard"
        title: qsTranslate("Lumora", "Sécurité & Données")
        symbol: "lock.shield.fill"
        AdminAccountActionButton {
            objectName: "accountLogOutButton"
            symbol: "rectangle.portrait.and.arrow.right"
            text: qsTranslate("Lumora", "Se déconnecter de l'application")
            tint: AdminColor.warning
            // Home first, so the next sign-in never lands in the panel without its code.
            onClicked: AdminPanel.logOut()
        }
        Rectangle {
            visible: !AccountSettings.isGuest
            Layout.fillWidth: true
            implicitHeight: 1
            color: Qt.rgba(1, 1, 1, 0.06)
        }
        AdminAccountActionButton {
            objectName: "deleteAccountButton"
            visible: !AccountSettings.isGuest
            symbol: "trash.fill"
            text: qsTranslate("Lumora", "Supprimer mon compte définitivement")
            tint: AdminColor.destructive
            enabled: !Auth.isDeletingAccount
            onClicked: DeleteAccountSheetModel.present()
            Spinner {
                objectName: "deletingSpinner"
                visible: Auth.isDeletingAccount
                width: 20
                height: 20
                color: AdminColor.destructive
            }
        }
        Caption {
            objectName: "deleteAccountWarning"
            visible: !AccountSettings.isGuest
            text: qsTranslate("Lumora", "La suppression du compte est irréversible. Toutes les données du compte (événements, médias, réglages) seront effacées.")
        }
    }
}
