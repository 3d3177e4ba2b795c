import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The "Modèles d'Impression" page: the event's templates, how guests browse
// them, and the live picture in their pickers.
ColumnLayout {
    id: page
    objectName: "templatesSection"
    spacing: 16
    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    Component.onCompleted: TemplatesSettings.open()

    AdminSectionCard {
        objectName: "templatesListCard"
        title: qsTranslate("Lumora", "Sélection et Édition des Modèles")
        symbol: "photo.on.rectangle.angled"
        Repeater {
            model: TemplatesSettings.designs.length
            delegate: ColumnLayout {
                id: designRow
                required property int index
                readonly property var design: TemplatesSettings.designs[index] || ({})
                spacing: 8
                Layout.fillWidth: true
                Flow {
                    objectName: "templateRow" + designRow.index
                    spacing: 10
                    Layout.fillWidth: true
                    Row {
                        spacing: 4
                        AdminIconButton {
                            objectName: "moveUp" + designRow.index
                            symbol: "chevron.up"
                            size: page.touch
                            enabled: designRow.design.canMoveUp === true
                            opacity: enabled ? 1 : 0.3
                            onClicked: TemplatesSettings.moveUp(designRow.design.id)
                        }
                        AdminIconButton {
                            objectName: "moveDown" + designRow.index
                            symbol: "chevron.down"
                            size: page.touch
                            enabled: designRow.design.canMoveDown === true
                            opacity: enabled ? 1 : 0.3
                            onClicked: TemplatesSettings.moveDown(designRow.design.id)
                        }
                    }
                    Text {
                        objectName: "templateNumber" + designRow.index
                        text: designRow.design.number || ""
                        color: AdminColor.secondaryText
                        font.pixelSize: AdminTypography.label
                        font.bold: true
                        font.family: "monospace"
                        height: page.touch
                        verticalAlignment: Text.AlignVCenter
                    }
                    AdminSwitch {
                        objectName: "templateEnabled" + designRow.index
                        isOn: designRow.design.isEnabled === true
                        onToggledTo: isOn => TemplatesSettings.setEnabled(designRow.design.id, isOn)
                    }
                    Rectangle {
                        width: 14
                        height: 14
                        radius: 7
                        y: (page.touch - height) / 2
                        color: designRow.design.colorHex || "#888888"
                    }
                    AdminTextField {
                        objectName: "templateName" + designRow.index
                        text: designRow.design.name || ""
                        placeholderText: qsTranslate("Lumora", "Nom du modèle")
                        width: 260
                        onEditingFinished: TemplatesSettings.rename(designRow.design.id, text)
                    }
                    AdminHeaderButton {
                        objectName: "editTemplate" + designRow.index
                        symbol: "pencil"
                        title: qsTranslate("Lumora", "Éditer")
                        tint: AdminColor.primary
                        fillOpacity: 0.3
                        rowHeight: page.touch
                        onClicked: TemplatesSettings.edit(designRow.design.id)
                    }
                    AdminIconButton {
                        objectName: "deleteTemplate" + designRow.index
                        symbol: "trash"
                        color: AdminColor.destructive
                        size: page.touch
                        onClicked: TemplatesSettings.deleteDesign(designRow.design.id)
                    }
                }
                Text {
                    objectName: "renameMessage" + designRow.index
                    visible: text.length > 0
                    text: designRow.design.renameMessage || ""
                    color: AdminColor.warning
                    font.pixelSize: AdminTypography.caption
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "missingPictures" + designRow.index
                    visible: text.length > 0
                    text: designRow.design.missingPictures ? "⚠ " + designRow.design.missingPictures : ""
                    color: AdminColor.destructive
                    font.pixelSize: AdminTypography.caption
                    font.bold: true
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Rectangle {
                    visible: designRow.index < TemplatesSettings.designs.length - 1
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Qt.rgba(1, 1, 1, 0.1)
                }
            }
        }
        AdminPressableButtonStyle {
            objectName: "newTemplateButton"
            implicitHeight: page.touch
            Layout.fillWidth: true
            onClicked: TemplatesSettings.openNewDesignSheet()
            contentItem: Rectangle {
                radius: 10
                color: Qt.rgba(0.04, 0.52, 1, 0.2)
                RowLayout {
                    anchors.centerIn: parent
                    spacing: 8
                    SystemSymbol { name: "plus.circle.fill"; size: 22; color: AdminColor.primary }
                    Text {
                        text: qsTranslate("Lumora", "Créer un nouveau modèle")
                        color: "white"
                        font.pixelSize: AdminTypography.label
                        font.bold: true
                    }
                }
            }
        }
    }

    AdminSectionCard {
        objectName: "layoutModeCard"
        title: qsTranslate("Lumora", "Présentation des modèles")
        symbol: "square.grid.3x3.fill"
        Text {
            text: qsTranslate("Lumora", "Mode d'affichage des designs lors de la sélection de modèle (Photo, GIF, Boomerang).")
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.caption
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Flow {
            spacing: 12
            Layout.fillWidth: true
            Repeater {
                model: TemplatesSettings.layoutModeNames
                delegate: AdminPressableButtonStyle {
                    id: modeCard
                    required property string modelData
                    required property int index
                    readonly property bool selected: TemplatesSettings.layoutMode === index
                    objectName: "layoutMode" + index
                    implicitWidth: 130
                    implicitHeight: 110
                    onClicked: TemplatesSettings.setLayoutMode(index)
                    contentItem: Rectangle {
                        radius: 12
                        color: modeCard.selected ? Qt.rgba(0.04, 0.52, 1, 0.2) : Qt.rgba(1, 1, 1, 0.04)
                        border.color: modeCard.selected ? AdminColor.primary : Qt.rgba(1, 1, 1, 0.12)
                        border.width: modeCard.selected ? 2 : 1
                        Behavior on color { SpringAnimation { spring: 4; damping: 0.7 } }
                        ColumnLayout {
                            anchors.centerIn: parent
                            spacing: 8
                            LayoutModePreview { mode: modeCard.index; Layout.alignment: Qt.AlignHCenter }
                            Text {
                                text: modeCard.modelData
                                color: modeCard.selected ? "white" : AdminColor.secondaryText
                                font.pixelSize: AdminTypography.label
                                Layout.alignment: Qt.AlignHCenter
                            }
                        }
                    }
                }
            }
        }
    }

    AdminSectionCard {
        objectName: "livePreviewCard"
        title: qsTranslate("Lumora", "Live Preview")
        symbol: "camera.viewfinder"
        AdminToggleRow {
            objectName: "livePreviewToggle"
            title: qsTranslate("Lumora", "Live Preview dans le choix de modèle")
            subtitle: qsTranslate("Lumora", "Remplace les zones grises par le flux caméra en direct lors de la sélection du modèle photo, GIF et boomerang.")
            isOn: TemplatesSettings.livePreview
            tint: "#32ade6"
            Layout.fillWidth: true
            onToggledTo: isOn => TemplatesSettings.setLivePreview(isOn)
        }
    }

    NewTemplateSheet { touch: page.touch }
}
