import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The home screen's recovery menu: its discreet button, the code that guards
// it, and which of the fixes this booth can run it offers.
AdminSectionCard {
    id: card
    objectName: "recoveryMenuCard"
    title: qsTranslate("Lumora", "Menu de récupération")
    symbol: "wrench.and.screwdriver.fill"

    Component.onCompleted: RecoveryMenuCard.open()

    component Caption: Text {
        color: AdminColor.secondaryText
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    component FieldLabel: Text {
        color: "white"
        font.pixelSize: AdminTypography.label
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    component ActionSwitches: Repeater {
        AdminToggleRow {
            required property var modelData
            objectName: "recoveryAction:" + modelData.key
            title: modelData.title
            isOn: modelData.isShown
            onToggledTo: on => RecoveryMenuCard.setShown(modelData.key, on)
        }
    }

    AdminToggleRow {
        objectName: "toggle:showRecoveryButton"
        title: qsTranslate("Lumora", "Activer le menu de récupération sur l'écran d'accueil")
        isOn: RecoveryMenuCard.showRecoveryButton
        onToggledTo: on => RecoveryMenuCard.setShowRecoveryButton(on)
    }
    Caption {
        text: qsTranslate("Lumora", "Ajoute un bouton discret sur l'accueil pour résoudre un problème sans ouvrir l'admin.")
    }
    ColumnLayout {
        objectName: "recoveryMenuDetails"
        visible: RecoveryMenuCard.showRecoveryButton
        spacing: 10
        Layout.fillWidth: true

        MenuSeparator { Layout.fillWidth: true }
        FieldLabel { text: qsTranslate("Lumora", "Code du menu de récupération") }
        Caption { text: qsTranslate("Lumora", "4 chiffres, différent du code admin. Vide = menu accessible sans code.") }
        AdminPinCodeField {
            objectName: "recoveryCode"
            entry: RecoveryMenuCard.code
            placeholder: qsTranslate("Lumora", "4 chiffres")
            clearable: true
        }
        MenuSeparator { Layout.fillWidth: true }
        FieldLabel { text: qsTranslate("Lumora", "Fonctions affichées") }
        ActionSwitches { model: RecoveryMenuCard.standardActions }
        Rectangle {
            objectName: "arduinoActionsBox"
            visible: RecoveryMenuCard.arduinoActions.length > 0
            radius: 10
            color: Qt.rgba(1, 1, 1, 0.05)
            Layout.fillWidth: true
            implicitHeight: arduinoColumn.implicitHeight + 24
            ColumnLayout {
                id: arduinoColumn
                anchors.fill: parent
                anchors.margins: 12
                spacing: 10
                RowLayout {
                    spacing: 8
                    SystemSymbol {
                        name: "bolt.fill"
                        size: AdminTypography.label + 4
                        color: "white"
                    }
                    FieldLabel { text: qsTranslate("Lumora", "Fonctions Arduino") }
                }
                Caption {
                    text: qsTranslate("Lumora", "Ces fonctions coupent puis rétablissent l'alimentation de l'appareil photo via l'Arduino.")
                }
                ActionSwitches { model: RecoveryMenuCard.arduinoActions }
            }
        }
        Caption {
            objectName: "recoveryNothingShown"
            visible: RecoveryMenuCard.nothingShown
            color: AdminColor.warning
            text: qsTranslate("Lumora", "Aucune fonction sélectionnée : le bouton n'apparaîtra pas sur l'accueil.")
        }
        Caption {
            text: qsTranslate("Lumora", "Seules les fonctions compatibles avec votre matériel sont proposées. Chaque action envoie une alerte ntfy si le monitoring à distance est activé.")
        }
    }
}
