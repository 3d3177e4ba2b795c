import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The active event: which event runs, which one the booth opens at start,
// and its name and date, which also name its media folder.
ColumnLayout {
    id: section
    objectName: "eventSettingsSection"
    spacing: 20

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))
    readonly property real labelWidth: Math.min(240, width * 0.3)

    Component.onCompleted: EventSettingsModel.syncLocalState()

    AdminSectionCard {
        objectName: "eventSwitchCard"
        title: qsTranslate("Lumora", "Changer d'événement")
        symbol: "arrow.left.arrow.right"

        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Text {
                text: qsTranslate("Lumora", "Événement actif :")
                color: "white"
                font.pixelSize: AdminTypography.label
                wrapMode: Text.Wrap
                Layout.preferredWidth: section.labelWidth
            }
            AdminPicker {
                objectName: "eventPicker"
                options: EventSettingsModel.events
                selectedValue: EventSettingsModel.selectedEventID
                placeholder: ""
                Layout.fillWidth: true
                onChosen: value => EventSettingsModel.selectEvent(value)
            }
        }

        Rectangle {
            color: Qt.rgba(1, 1, 1, 0.12)
            implicitHeight: 1
            Layout.fillWidth: true
        }

        AdminToggleRow {
            objectName: "autoLaunchToggle"
            title: qsTranslate("Lumora", "Lancement automatique au démarrage de l'app")
            subtitle: qsTranslate("Lumora", "En cas de crash ou redémarrage de l'ordinateur, l'application s'ouvrira directement sur cet événement sans passer par l'écran de sélection.")
            isOn: EventSettingsModel.autoLaunchOn
            tint: AdminColor.confirm
            Layout.fillWidth: true
            onToggledTo: isOn => EventSettingsModel.setAutoLaunch(isOn)
        }
    }

    AdminSectionCard {
        objectName: "eventDetailsCard"
        title: qsTranslate("Lumora", "Paramètres de l'événement")
        symbol: "pencil"

        AdminTextFieldRow {
            objectName: "eventNameRow"
            title: qsTranslate("Lumora", "Nom de l'événement :")
            text: EventSettingsModel.editingEventName
            placeholderText: qsTranslate("Lumora", "Ex: Mariage de Julie & Thomas")
            // Only a name that would change something can be confirmed.
            buttonShown: EventSettingsModel.canSaveName
            buttonColor: AdminColor.confirm
            Layout.fillWidth: true
            onEdited: text => EventSettingsModel.editingEventName = text
            onSubmitted: text => {
                EventSettingsModel.editingEventName = text
                EventSettingsModel.saveNewName()
            }
        }

        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Text {
                text: qsTranslate("Lumora", "Date de l'événement :")
                color: "white"
                font.pixelSize: AdminTypography.label
                wrapMode: Text.Wrap
                Layout.preferredWidth: section.labelWidth
            }
            AdminDatePicker {
                objectName: "eventDatePicker"
                isoDate: EventSettingsModel.eventIsoDate
                shownText: EventSettingsModel.eventDateText
                onPicked: isoDate => EventSettingsModel.pickDate(isoDate)
            }
            Item { Layout.fillWidth: true }
        }

        Text {
            objectName: "eventChangeError"
            visible: text.length > 0
            text: EventSettingsModel.errorMessage
            color: AdminColor.destructive
            font.pixelSize: AdminTypography.label
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        Rectangle {
            color: Qt.rgba(1, 1, 1, 0.12)
            implicitHeight: 1
            Layout.fillWidth: true
        }

        ColumnLayout {
            spacing: 5
            Layout.fillWidth: true
            Text {
                text: qsTranslate("Lumora", "Dossier de sauvegarde local :")
                color: AdminColor.secondaryText
                font.pixelSize: AdminTypography.caption
            }
            Text {
                objectName: "eventFolderLine"
                text: EventSettingsModel.folderLine
                color: AdminColor.primary
                font.pixelSize: AdminTypography.caption
                font.family: "monospace"
                wrapMode: Text.WrapAnywhere
                Layout.fillWidth: true
            }
        }

        Rectangle {
            objectName: "cloudNote"
            radius: 10
            color: Qt.rgba(1, 1, 1, 0.05)
            implicitHeight: note.implicitHeight + 30
            Layout.fillWidth: true
            RowLayout {
                id: note
                anchors.fill: parent
                anchors.margins: 15
                spacing: 12
                ColumnLayout {
                    spacing: 5
                    Layout.fillWidth: true
                    Text {
                        text: qsTranslate("Lumora", "Synchronisation Cloud (Galerie Web)")
                        color: "white"
                        font.pixelSize: AdminTypography.label
                        font.bold: true
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                    Text {
                        text: qsTranslate("Lumora", "Les photos seront automatiquement liées à cet événement sur le serveur.")
                        color: AdminColor.secondaryText
                        font.pixelSize: AdminTypography.caption
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
                SystemSymbol {
                    name: "checkmark.icloud.fill"
                    size: 32
                    color: AdminColor.confirm
                }
            }
        }
    }
}
