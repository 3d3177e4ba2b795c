import QtQuick
import QtQuick.Layouts
import Lumora

// Every admin kit piece once, bound to plain properties the test reads.
Rectangle {
    id: root
    color: AdminColor.background

    property bool toggleWish: false
    property int toggleReports: 0
    property int limit: 0
    property int destructiveRuns: 0
    property string pickedDate
    property string chosenValue

    Flow {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16
        flow: Flow.TopToBottom

        AdminSectionCard {
            objectName: "cardWithSubtitle"
            width: 420
            title: "Avec sous-titre"
            symbol: "camera.aperture"
            subtitle: "Une explication"
            AdminToggleRow {
                objectName: "toggleWithSubtitle"
                title: "Flash"
                subtitle: "Avant chaque photo"
                isOn: false
                tint: AdminColor.confirm
                onToggledTo: isOn => { root.toggleWish = isOn; root.toggleReports++ }
            }
            AdminToggleRow {
                objectName: "toggleWithoutSubtitle"
                title: "Noir et blanc"
                isOn: true
            }
        }
        AdminSectionCard {
            objectName: "cardWithoutSubtitle"
            width: 420
            title: "Sans sous-titre"
            symbol: "printer.fill"
            RowLayout {
                spacing: 8
                AdminValueBox { objectName: "unlimitedZero"; value: 0; unlimitedAtZero: true }
                AdminValueBox { objectName: "plainZero"; value: 0; color: AdminColor.warning }
                AdminValueBox { objectName: "bigNumber"; value: 12345 }
            }
        }
        AdminSectionCard {
            width: 420
            title: "Limites"
            symbol: "printer.fill"
            AdminBigStepperRow {
                objectName: "limitStepper"
                title: "Limite de l'événement"
                value: root.limit
                from: 0
                to: 2
                unlimitedAtZero: true
                onMoved: value => root.limit = value
            }
            AdminBigStepperRow {
                objectName: "storedStepper"
                title: "Valeur hors bornes"
                value: 250
                from: 0
                to: 100
                unit: "photos"
            }
        }
        AdminSectionCard {
            width: 560
            title: "Divers"
            symbol: "gearshape.fill"
            AdminAdvancedDisclosure {
                objectName: "disclosure"
                ColumnLayout {
                    objectName: "disclosedContent"
                    width: parent ? parent.width : 0
                    AdminToggleRow { title: "Caché"; isOn: false }
                }
            }
            AdminDestructiveActionButton {
                objectName: "destructive"
                title: "Redémarrer le Mac"
                symbol: "power"
                confirmMessage: "Le Mac redémarre."
                onConfirmed: root.destructiveRuns++
            }
            RowLayout {
                spacing: 8
                AdminPicker {
                    objectName: "unknownPicker"
                    options: [{ value: "a", text: "Imprimante A" }, { value: "b", text: "Imprimante B" }]
                    selectedValue: "débranchée"
                    onChosen: value => root.chosenValue = value
                }
                AdminPicker {
                    objectName: "latePicker"
                    selectedValue: "b"
                }
                AdminIconButton { objectName: "iconButton"; symbol: "plus" }
            }
            AdminDatePicker {
                objectName: "datePicker"
                isoDate: "2026-12-15"
                shownText: "15 décembre 2026"
                onPicked: isoDate => root.pickedDate = isoDate
            }
            RowLayout {
                AdminTimePicker { objectName: "timePicker"; hour: 22; minute: 30 }
                AdminTextFieldRow {
                    objectName: "textRow"
                    title: "Nom"
                    text: "Mariage"
                }
            }
        }
    }
}
