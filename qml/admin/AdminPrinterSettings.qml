import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The "Imprimantes" page: eight cards, in the order the operator sets a
// printer up, from the brand to the test prints.
ColumnLayout {
    id: page
    objectName: "printerSettingsSection"
    spacing: 16
    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    // The rows and their pickers are made once the printer list is read.
    property bool opened: false
    Component.onCompleted: {
        PrinterSettings.open()
        opened = true
    }
    Component.onDestruction: PrinterSettings.close()

    AdminSectionCard {
        objectName: "brandCard"
        title: qsTranslate("Lumora", "Marque d'Imprimante")
        symbol: "tag.fill"
        Text {
            text: qsTranslate("Lumora", "DNP garde exactement le comportement actuel (géométrie fixe, bande double + massicot). Pour toute autre marque, l'app utilise les réglages réels de son pilote système.")
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.caption
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Flow {
            spacing: 12
            Layout.fillWidth: true
            Repeater {
                model: [{ raw: "DNP", text: "DNP" }, { raw: "Autre marque", text: qsTranslate("Lumora", "Autre marque") }]
                delegate: AdminPressableButtonStyle {
                    id: brandButton
                    required property var modelData
                    readonly property bool selected: PrinterSettings.brand === modelData.raw
                    objectName: "brand:" + modelData.raw
                    implicitHeight: page.touch
                    implicitWidth: brandRow.implicitWidth + 32
                    onClicked: PrinterSettings.setBrand(modelData.raw)
                    contentItem: Rectangle {
                        radius: 10
                        color: brandButton.selected ? Qt.rgba(0.04, 0.52, 1, 0.25) : Qt.rgba(1, 1, 1, 0.06)
                        border.color: brandButton.selected ? AdminColor.primary : Qt.rgba(1, 1, 1, 0.12)
                        border.width: brandButton.selected ? 2 : 1
                        Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.InOutQuad } }
                        RowLayout {
                            id: brandRow
                            anchors.centerIn: parent
                            spacing: 8
                            SystemSymbol {
                                name: brandButton.selected ? "checkmark.circle.fill" : "circle"
                                size: 22
                                color: brandButton.selected ? AdminColor.primary : AdminColor.secondaryText
                            }
                            Text {
                                text: brandButton.modelData.text
                                color: "white"
                                font.pixelSize: AdminTypography.label
                                font.bold: brandButton.selected
                            }
                        }
                    }
                }
            }
        }
    }

    AdminSectionCard {
        objectName: "counterCard"
        title: qsTranslate("Lumora", "Compteur & Limites")
        symbol: "number"
        Text {
            text: qsTranslate("Lumora", "Impressions réalisées")
            color: "white"
            font.pixelSize: AdminTypography.label
        }
        RowLayout {
            Layout.fillWidth: true
            AdminValueBox {
                objectName: "printCount"
                value: PrinterSettings.printCount
                unlimitedAtZero: false
                color: AdminColor.primary
            }
            Item { Layout.fillWidth: true }
            AdminHeaderButton {
                objectName: "resetCounter"
                symbol: "arrow.counterclockwise"
                title: qsTranslate("Lumora", "Réinitialiser")
                tint: AdminColor.destructive
                fillOpacity: 0.2
                rowHeight: page.touch
                onClicked: PrinterSettings.resetCounter()
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Qt.rgba(1, 1, 1, 0.1) }
        AdminBigStepperRow {
            objectName: "printLimitStepper"
            title: qsTranslate("Lumora", "Limite globale de l'événement")
            value: PrinterSettings.printLimit
            from: 0
            to: 5000
            step: 10
            unlimitedAtZero: true
            unit: qsTranslate("Lumora", "tirages max")
            color: AdminColor.primary
            Layout.fillWidth: true
            onMoved: value => PrinterSettings.setPrintLimit(value)
        }
        AdminBigStepperRow {
            objectName: "sessionLimitStepper"
            title: qsTranslate("Lumora", "Limite par session (par invité)")
            value: PrinterSettings.maxPrintsPerSession
            from: 0
            to: 20
            step: 1
            unlimitedAtZero: true
            unit: qsTranslate("Lumora", "tirages max")
            color: AdminColor.primary
            Layout.fillWidth: true
            onMoved: value => PrinterSettings.setMaxPrintsPerSession(value)
        }
    }

    AdminSectionCard {
        objectName: "routingCard"
        title: qsTranslate("Lumora", "Imprimantes & Routage")
        symbol: "printer.fill"
        Repeater {
            model: page.opened ? PrinterSettings.printerRows.length : 0
            delegate: ColumnLayout {
                required property int index
                spacing: 12
                Layout.fillWidth: true
                Rectangle {
                    visible: parent.index > 1
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Qt.rgba(1, 1, 1, 0.1)
                }
                PrinterRoutingRow {
                    objectName: "printerRow:" + entry.key
                    entry: PrinterSettings.printerRows[parent.index] || ({})
                    touch: page.touch
                }
            }
        }
    }

    AdminSectionCard {
        objectName: "customFormatsCard"
        title: qsTranslate("Lumora", "Formats Personnalisés")
        symbol: "rectangle.and.pencil.and.ellipsis"
        Text {
            text: qsTranslate("Lumora", "Définissez ici chaque format sur-mesure (nom + dimensions) et calibrez son imprimante -- il apparaîtra ensuite comme choix dans Modèles d'Impression.")
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.caption
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Repeater {
            model: page.opened ? PrinterSettings.customRows.length : 0
            delegate: ColumnLayout {
                required property int index
                spacing: 12
                Layout.fillWidth: true
                Rectangle {
                    visible: parent.index > 0
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Qt.rgba(1, 1, 1, 0.1)
                }
                CustomFormatConfigRow {
                    objectName: "customFormatRow" + parent.index
                    entry: PrinterSettings.customRows[parent.index] || ({})
                    touch: page.touch
                }
            }
        }
        AdminPressableButtonStyle {
            id: addFormat
            objectName: "addCustomFormat"
            implicitHeight: page.touch
            Layout.fillWidth: true
            onClicked: PrinterSettings.openNewFormatSheet()
            contentItem: Rectangle {
                radius: 10
                color: Qt.rgba(0.19, 0.82, 0.35, 0.15)
                RowLayout {
                    anchors.centerIn: parent
                    spacing: 8
                    SystemSymbol { name: "plus.circle.fill"; size: 22; color: AdminColor.confirm }
                    Text {
                        text: qsTranslate("Lumora", "Nouveau format personnalisé")
                        color: AdminColor.confirm
                        font.pixelSize: AdminTypography.label
                        font.bold: true
                    }
                }
            }
        }
        NewCustomFormatSheet { touch: page.touch }
    }

    PrinterPreviewCard { touch: page.touch }

    AdminSectionCard {
        objectName: "adjustmentsCard"
        title: qsTranslate("Lumora", "Ajustements par Format")
        symbol: "crop"
        Text {
            text: qsTranslate("Lumora", "Si votre impression déborde ou est coupée, réduisez l'échelle ou ajoutez des marges.")
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.caption
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Repeater {
            model: PrinterSettings.adjustmentBlocks.length
            delegate: FormatAdjustments {
                required property int index
                entry: PrinterSettings.adjustmentBlocks[index] || ({})
                touch: page.touch
            }
        }
    }

    AdminSectionCard {
        objectName: "offsetsCard"
        title: qsTranslate("Lumora", "Décalages Matériels")
        symbol: "move.3d"
        subtitle: qsTranslate("Lumora", "Uniquement si une impression est mal centrée sur le papier")
        AdminAdvancedDisclosure {
            objectName: "offsetsDisclosure"
            title: qsTranslate("Lumora", "Réglages avancés")
            Layout.fillWidth: true
            PrinterOffsets {
                width: parent ? parent.width : 0
                touch: page.touch
            }
        }
    }

    AdminSectionCard {
        objectName: "testCard"
        title: qsTranslate("Lumora", "Outils de Test")
        symbol: "checkmark.seal.fill"
        Flow {
            spacing: 12
            Layout.fillWidth: true
            Text {
                text: qsTranslate("Lumora", "Imprimer les gabarits :")
                color: "white"
                font.pixelSize: AdminTypography.label
                height: page.touch
                verticalAlignment: Text.AlignVCenter
            }
            AdminHeaderButton {
                objectName: "testPrint10x15"
                symbol: "printer"
                title: qsTranslate("Lumora", "Gabarit 10x15")
                rowHeight: page.touch
                enabled: PrinterSettings.canTest10x15
                opacity: enabled ? 1 : 0.4
                onClicked: PrinterSettings.testPrint(0)
            }
            AdminHeaderButton {
                objectName: "testPrint5x15"
                symbol: "scissors"
                title: qsTranslate("Lumora", "Gabarit 5x15")
                rowHeight: page.touch
                enabled: PrinterSettings.canTest5x15
                opacity: enabled ? 1 : 0.4
                onClicked: PrinterSettings.testPrint(1)
            }
        }
        Text {
            objectName: "testFeedback"
            visible: text.length > 0
            text: PrinterSettings.testFeedback
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.caption
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }

    PageSetupSheet { touch: page.touch }
}
