import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The home screen locked behind a web form on the guest's phone: the fields
// it asks, the texts on the booth, the organiser's logo, the consent text,
// and the staff code that lifts the lock.
ColumnLayout {
    id: section
    objectName: "leadCaptureSection"
    spacing: 20

    readonly property var lead: Settings.activeConfig.leadCapture
    readonly property bool isOn: lead.isEnabled === true
    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    Component.onCompleted: LeadCapture.open()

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
    component Field: AdminTextField {
        Layout.fillWidth: true
    }

    AdminSectionCard {
        title: qsTranslate("Lumora", "Activation & Données à récolter")
        symbol: "person.text.rectangle"
        AdminToggleRow {
            objectName: "toggle:leadIsEnabled"
            title: qsTranslate("Lumora", "Activer le blocage d'écran avec QR Code (Mode B2B)")
            isOn: section.isOn
            onToggledTo: on => LeadCapture.write("isEnabled", on)
        }
        MenuSeparator {
            visible: section.isOn
            Layout.fillWidth: true
        }
        FieldLabel {
            visible: section.isOn
            text: qsTranslate("Lumora", "Champs obligatoires pour l'invité :")
            font.bold: true
        }
        GridLayout {
            objectName: "leadFields"
            visible: section.isOn
            columns: Math.max(1, Math.floor(width / 200))
            rowSpacing: 15
            Layout.fillWidth: true
            Repeater {
                model: [
                    { key: "askFirstName", title: qsTranslate("Lumora", "Prénom") },
                    { key: "askLastName", title: qsTranslate("Lumora", "Nom") },
                    { key: "askEmail", title: qsTranslate("Lumora", "Email") },
                    { key: "askPhone", title: qsTranslate("Lumora", "Téléphone") }
                ]
                AdminCheckBox {
                    required property var modelData
                    objectName: "check:" + modelData.key
                    text: modelData.title
                    checked: section.lead[modelData.key] === true
                    onClicked: LeadCapture.write(modelData.key, checked)
                }
            }
        }
    }

    AdminSectionCard {
        objectName: "leadTextsCard"
        visible: section.isOn
        title: qsTranslate("Lumora", "Textes sur la borne")
        symbol: "text.quote"
        FieldLabel { text: qsTranslate("Lumora", "Titre principal") }
        Field {
            objectName: "leadTitleField"
            text: section.lead.boothTitle
            placeholderText: qsTranslate("Lumora", "Ex: Prêt à sourire ?")
            onTextEdited: LeadCapture.write("boothTitle", text)
        }
        FieldLabel { text: qsTranslate("Lumora", "Sous-titre (Instructions)") }
        Field {
            objectName: "leadSubtitleField"
            text: section.lead.boothSubtitle
            placeholderText: qsTranslate("Lumora", "Ex: Scannez ce QR Code...")
            onTextEdited: LeadCapture.write("boothSubtitle", text)
        }
    }

    AdminSectionCard {
        objectName: "leadWebCard"
        visible: section.isOn
        title: qsTranslate("Lumora", "Page Web (Smartphone de l'invité)")
        symbol: "globe"
        FieldLabel { text: qsTranslate("Lumora", "Logo du locataire / Organisateur (S'affiche en haut du formulaire)") }
        RowLayout {
            spacing: 16
            Layout.fillWidth: true
            AdminPressableButtonStyle {
                objectName: "importLogoButton"
                enabled: !LeadCapture.logoImport.isImporting
                implicitHeight: section.touch
                implicitWidth: importText.implicitWidth + 40
                onClicked: logoChooser.open()
                contentItem: Rectangle {
                    radius: 10
                    color: Qt.rgba(1, 1, 1, 0.08)
                    border.color: Qt.rgba(1, 1, 1, 0.2)
                    Text {
                        id: importText
                        anchors.centerIn: parent
                        text: qsTranslate("Lumora", "Importer un logo")
                        color: "white"
                        font.pixelSize: AdminTypography.label
                    }
                }
            }
            Caption {
                objectName: "noLogoText"
                visible: LeadCapture.logoPath.length === 0
                text: qsTranslate("Lumora", "Aucun logo")
            }
            Image {
                objectName: "logoThumbnail"
                visible: LeadCapture.logoExists
                source: LeadCapture.logoUrl
                sourceSize.height: 80
                fillMode: Image.PreserveAspectFit
                cache: false
                asynchronous: true
                Layout.preferredHeight: 40
                Layout.preferredWidth: 120
            }
            Item { Layout.fillWidth: true }
            AdminIconButton {
                objectName: "clearLogoButton"
                visible: LeadCapture.logoPath.length > 0
                symbol: "trash.fill"
                color: AdminColor.destructive
                onClicked: LeadCapture.clearLogo()
            }
        }
        Caption {
            objectName: "logoImportMessage"
            visible: LeadCapture.logoImport.message.length > 0
            text: LeadCapture.logoImport.message
            color: AdminColor.destructive
        }
        MenuSeparator { Layout.fillWidth: true }
        FieldLabel { text: qsTranslate("Lumora", "Texte de consentement (RGPD / Droit à l'image)") }
        TextArea {
            objectName: "legalDisclaimerField"
            text: section.lead.legalDisclaimer
            color: "white"
            wrapMode: TextEdit.Wrap
            font.pixelSize: AdminTypography.label
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(80, section.touch * 1.5)
            background: Rectangle {
                radius: 10
                color: Qt.rgba(0, 0, 0, 0.35)
            }
            onTextChanged: if (activeFocus) LeadCapture.write("legalDisclaimer", text)
        }
    }

    AdminSectionCard {
        objectName: "bypassCodeCard"
        title: qsTranslate("Lumora", "Code de déblocage du personnel")
        symbol: "lock.fill"
        subtitle: qsTranslate("Lumora", "Ouvre la borne bloquée sans passer par le formulaire. Quatre chiffres.")
        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Field {
                id: bypassField
                objectName: "bypassCodeField"
                echoMode: TextInput.Password
                inputMethodHints: Qt.ImhDigitsOnly
                maximumLength: 4
                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,4}/ }
                placeholderText: qsTranslate("Lumora", "Nouveau code")
                Layout.maximumWidth: 240
                onAccepted: bypassSave.clicked()
            }
            AdminConfirmationButton {
                id: bypassSave
                objectName: "bypassCodeSave"
                text: qsTranslate("Lumora", "Valider")
                fill: AdminColor.primary
                rowHeight: section.touch
                Layout.fillWidth: false
                Layout.preferredWidth: 140
                onClicked: {
                    if (LeadCapture.submitBypassCode(bypassField.text))
                        bypassField.clear()
                }
            }
        }
        Caption {
            objectName: "bypassCodeMessage"
            visible: LeadCapture.bypassCodeMessage.length > 0 || LeadCapture.bypassCodeSaved
            text: LeadCapture.bypassCodeSaved ? qsTranslate("Lumora", "✅ Code enregistré") : LeadCapture.bypassCodeMessage
            color: LeadCapture.bypassCodeSaved ? AdminColor.confirm : AdminColor.destructive
        }
    }

    TouchFilePicker {
        id: logoChooser
        title: qsTranslate("Lumora", "Choisir une image")
        onChosen: file => LeadCapture.importLogo(file)
    }
}
