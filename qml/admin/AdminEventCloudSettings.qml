import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// Event bundles in the account's cloud: publish the active event or every
// event, see what the cloud holds, import (asking before an event of the
// same id is replaced) and delete.
ColumnLayout {
    id: section
    objectName: "eventCloudSection"
    spacing: 20

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))
    readonly property var model: EventCloudSettingsModel

    Component.onCompleted: EventCloudSettingsModel.checkAvailability()

    component Divider: Rectangle {
        color: Qt.rgba(1, 1, 1, 0.12)
        implicitHeight: 1
        Layout.fillWidth: true
    }

    component ExplanationRow: RowLayout {
        property string symbol
        property color tint
        property string title
        property string caption
        spacing: 14
        Layout.fillWidth: true
        SystemSymbol {
            name: parent.symbol
            color: parent.tint
            size: 30
            Layout.alignment: Qt.AlignTop
        }
        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            Text {
                text: parent.parent.title
                color: "white"
                font.pixelSize: AdminTypography.label
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Text {
                text: parent.parent.caption
                color: AdminColor.secondaryText
                font.pixelSize: AdminTypography.caption
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }

    component MessageLine: Rectangle {
        property string symbol
        property color tint
        property alias text: label.text
        visible: text.length > 0
        radius: 8
        color: Qt.rgba(tint.r, tint.g, tint.b, 0.10)
        implicitHeight: line.implicitHeight + 24
        Layout.fillWidth: true
        RowLayout {
            id: line
            anchors.fill: parent
            anchors.margins: 12
            spacing: 10
            SystemSymbol {
                name: parent.parent.symbol
                color: parent.parent.tint
                size: 22
            }
            Text {
                id: label
                color: parent.parent.tint
                font.pixelSize: AdminTypography.label
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }

    AdminSectionCard {
        objectName: "bundleExplanationCard"
        title: qsTranslate("Lumora", "Comment fonctionne la synchronisation ?")
        symbol: "info.circle.fill"

        ExplanationRow {
            symbol: "person.crop.circle.badge.checkmark"
            tint: AdminColor.primary
            title: qsTranslate("Lumora", "Lié à votre compte Lumora")
            caption: qsTranslate("Lumora", "Vos événements et leurs fichiers sont stockés sur les serveurs Lumora. Aucun autre compte n'est nécessaire.")
        }
        Divider {}
        ExplanationRow {
            symbol: "desktopcomputer.and.arrow.down"
            tint: "#64d2ff"
            title: qsTranslate("Lumora", "Même compte sur les deux ordinateurs")
            caption: qsTranslate("Lumora", "Préparez l'événement au bureau et envoyez-le. Sur le photobooth, connectez-vous au même compte puis cliquez sur « Importer ».")
        }
        Divider {}
        ExplanationRow {
            symbol: "shield.lefthalf.filled"
            tint: AdminColor.warning
            title: qsTranslate("Lumora", "Non-destructif par défaut")
            caption: qsTranslate("Lumora", "L'import ne remplace jamais un événement existant sans votre confirmation. Si un événement avec le même ID existe déjà en local, une alerte vous propose de remplacer ou d'importer comme copie distincte.")
        }
    }

    AdminSectionCard {
        objectName: "bundleAccountCard"
        title: qsTranslate("Lumora", "Compte & Stockage")
        symbol: "person.crop.circle"

        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Rectangle {
                implicitWidth: 10
                implicitHeight: 10
                radius: 5
                color: section.model.isAvailable ? AdminColor.confirm : AdminColor.destructive
            }
            Text {
                objectName: "bundleAccountState"
                text: section.model.isAvailable
                      ? qsTranslate("Lumora", "Connecté à votre compte Lumora")
                      : qsTranslate("Lumora", "Connectez-vous à votre compte Lumora pour synchroniser vos événements.")
                color: section.model.isAvailable ? AdminColor.confirm : AdminColor.destructive
                font.pixelSize: AdminTypography.label
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            AdminHeaderButton {
                objectName: "checkAccountButton"
                symbol: "arrow.clockwise"
                title: qsTranslate("Lumora", "Vérifier")
                rowHeight: section.touch
                onClicked: section.model.checkAvailability()
            }
        }

        Divider { visible: section.model.isAvailable }

        RowLayout {
            objectName: "bundleStorageRow"
            visible: section.model.isAvailable
            spacing: 14
            Layout.fillWidth: true
            SystemSymbol {
                name: "externaldrive.fill"
                color: "#40c8e0"
                size: 30
            }
            ColumnLayout {
                spacing: 4
                Layout.fillWidth: true
                Text {
                    text: qsTranslate("Lumora", "Stockage des événements")
                    color: "white"
                    font.pixelSize: AdminTypography.label
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "bundleStorageLabel"
                    text: section.model.storageLabel
                    color: AdminColor.secondaryText
                    font.pixelSize: AdminTypography.caption
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "bundleQuotaLine"
                    visible: text.length > 0
                    text: section.model.quotaLine
                    color: AdminColor.secondaryText
                    font.pixelSize: AdminTypography.caption
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
            Text {
                objectName: "bundleStorageFigure"
                text: section.model.storageFigure
                color: "#40c8e0"
                font.pixelSize: AdminTypography.cardTitle
                font.bold: true
                font.family: "monospace"
            }
        }
    }

    MessageLine {
        objectName: "bundleFeedback"
        visible: section.model.isAvailable && text.length > 0
        symbol: "checkmark.circle.fill"
        tint: AdminColor.confirm
        text: section.model.feedback
    }

    MessageLine {
        objectName: "bundleError"
        visible: section.model.isAvailable && text.length > 0
        symbol: "exclamationmark.triangle.fill"
        tint: AdminColor.destructive
        text: section.model.errorMsg
    }

    AdminSectionCard {
        objectName: "bundleUploadCard"
        visible: section.model.isAvailable
        title: qsTranslate("Lumora", "Envoyer vers le cloud")
        symbol: "icloud.and.arrow.up.fill"

        Text {
            text: qsTranslate("Lumora", "Publiez vos configurations pour les récupérer sur un autre ordinateur (ex : préparer un événement au bureau, puis le récupérer sur le photobooth).")
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.caption
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        Flow {
            spacing: 12
            Layout.fillWidth: true
            AdminHeaderButton {
                objectName: "uploadActiveButton"
                symbol: "square.and.arrow.up"
                title: section.model.uploadActiveTitle
                tint: AdminColor.primary
                fillOpacity: 1
                rowHeight: section.touch
                enabled: !section.model.isSyncing
                opacity: enabled ? 1 : 0.4
                onClicked: section.model.uploadActiveEvent()
            }
            AdminHeaderButton {
                objectName: "uploadAllButton"
                visible: section.model.canUploadAll
                symbol: "square.and.arrow.up.on.square"
                title: section.model.uploadAllTitle
                rowHeight: section.touch
                enabled: !section.model.isSyncing
                opacity: enabled ? 1 : 0.4
                onClicked: section.model.uploadAll()
            }
        }

        RowLayout {
            visible: section.model.isSyncing
            spacing: 8
            BusyIndicator {
                running: parent.visible
                implicitWidth: 24
                implicitHeight: 24
            }
            Text {
                text: qsTranslate("Lumora", "Synchronisation en cours…")
                color: AdminColor.secondaryText
                font.pixelSize: AdminTypography.caption
            }
        }
    }

    AdminSectionCard {
        objectName: "bundleListCard"
        visible: section.model.isAvailable
        title: qsTranslate("Lumora", "Disponibles dans le cloud")
        symbol: "icloud.and.arrow.down.fill"

        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Text {
                objectName: "bundleCount"
                text: section.model.cloudCountLine
                color: AdminColor.secondaryText
                font.pixelSize: AdminTypography.caption
                Layout.fillWidth: true
            }
            AdminHeaderButton {
                objectName: "refreshBundlesButton"
                symbol: "arrow.clockwise"
                title: qsTranslate("Lumora", "Actualiser")
                rowHeight: section.touch
                onClicked: section.model.refresh()
            }
        }

        Text {
            visible: section.model.cloudRows.length === 0 && !section.model.isSyncing
            text: qsTranslate("Lumora", "Aucun événement n'a encore été envoyé depuis cet appareil ou un autre ordinateur.")
            color: AdminColor.secondaryText
            opacity: 0.7
            font.pixelSize: AdminTypography.caption
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.bottomMargin: 8
        }

        Repeater {
            model: section.model.cloudRows
            delegate: ColumnLayout {
                id: row
                required property var modelData
                required property int index
                spacing: 6
                Layout.fillWidth: true

                Divider { visible: row.index > 0 }

                RowLayout {
                    objectName: "bundleRow" + row.index
                    spacing: 8
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4

                    ColumnLayout {
                        spacing: 3
                        Layout.fillWidth: true
                        RowLayout {
                            spacing: 8
                            Text {
                                objectName: "bundleName" + row.index
                                text: row.modelData.name
                                color: "white"
                                font.pixelSize: AdminTypography.label
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                                Layout.maximumWidth: row.width * 0.4
                            }
                            Rectangle {
                                objectName: "alreadyLocal" + row.index
                                visible: row.modelData.existsLocally
                                radius: 4
                                color: Qt.rgba(1, 0.58, 0, 0.2)
                                implicitWidth: badge.implicitWidth + 12
                                implicitHeight: badge.implicitHeight + 4
                                Text {
                                    id: badge
                                    anchors.centerIn: parent
                                    text: qsTranslate("Lumora", "Déjà local")
                                    color: AdminColor.warning
                                    font.pixelSize: AdminTypography.caption - 2
                                    font.bold: true
                                }
                            }
                        }
                        Text {
                            text: row.modelData.modifiedText
                            color: AdminColor.secondaryText
                            font.pixelSize: AdminTypography.caption
                        }
                        Text {
                            text: row.modelData.dateText
                            color: AdminColor.secondaryText
                            opacity: 0.7
                            font.pixelSize: AdminTypography.caption
                        }
                        RowLayout {
                            spacing: 6
                            SystemSymbol {
                                name: row.modelData.assetCount > 0 ? "paperclip" : "doc.text"
                                color: row.modelData.assetCount > 0 ? "#40c8e0" : Qt.rgba(0.6, 0.6, 0.65, 0.6)
                                size: 16
                            }
                            Text {
                                text: row.modelData.contentsText
                                color: row.modelData.assetCount > 0 ? "#40c8e0" : Qt.rgba(0.6, 0.6, 0.65, 0.6)
                                font.pixelSize: AdminTypography.caption
                            }
                            Text {
                                text: "· " + row.modelData.sizeText
                                color: AdminColor.secondaryText
                                font.pixelSize: AdminTypography.caption - 2
                                font.family: "monospace"
                            }
                        }
                    }

                    Item { Layout.fillWidth: true }

                    AdminHeaderButton {
                        objectName: "importBundle" + row.index
                        symbol: row.modelData.existsLocally ? "arrow.triangle.2.circlepath" : "square.and.arrow.down"
                        title: row.modelData.existsLocally ? qsTranslate("Lumora", "Remplacer")
                                                           : qsTranslate("Lumora", "Importer")
                        tint: row.modelData.existsLocally ? AdminColor.warning : AdminColor.primary
                        fillOpacity: 1
                        rowHeight: section.touch
                        enabled: !row.modelData.importing
                        opacity: enabled ? 1 : 0.4
                        onClicked: section.model.importBundle(row.modelData.id)
                    }
                    AdminIconButton {
                        objectName: "deleteBundle" + row.index
                        symbol: "trash"
                        color: AdminColor.destructive
                        size: section.touch
                        enabled: !row.modelData.importing
                        opacity: enabled ? 1 : 0.4
                        onClicked: section.model.deleteBundle(row.modelData.id)
                    }
                }
            }
        }
    }

    // One clash at a time; while it shows, nothing beneath it takes a touch.
    Popup {
        id: conflict
        objectName: "conflictAlert"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(560, (parent ? parent.width : 560) - 40)
        modal: true
        closePolicy: Popup.NoAutoClose
        padding: 24
        visible: section.model.showConflictAlert

        background: Rectangle {
            radius: 16
            color: "#2a2a34"
            border.color: Qt.rgba(1, 1, 1, 0.15)
        }

        contentItem: ColumnLayout {
            spacing: 16
            Text {
                text: qsTranslate("Lumora", "Confirmer le remplacement")
                color: "white"
                font.pixelSize: AdminTypography.cardTitle
                font.bold: true
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Text {
                objectName: "conflictMessage"
                visible: text.length > 0
                text: section.model.conflictMessage
                color: AdminColor.secondaryText
                font.pixelSize: AdminTypography.label
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            AdminConfirmationButton {
                objectName: "conflictReplace"
                text: qsTranslate("Lumora", "Remplacer l'existant")
                fill: AdminColor.destructive
                rowHeight: section.touch
                onClicked: section.model.replaceExisting()
            }
            AdminConfirmationButton {
                objectName: "conflictCopy"
                text: qsTranslate("Lumora", "Importer comme copie")
                fill: AdminColor.primary
                rowHeight: section.touch
                onClicked: section.model.importAsCopy()
            }
            AdminConfirmationButton {
                objectName: "conflictCancel"
                text: qsTranslate("Lumora", "Annuler")
                fill: Qt.rgba(1, 1, 1, 0.12)
                rowHeight: section.touch
                onClicked: section.model.cancelConflict()
            }
        }
    }
}
