import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The idle screen: when it starts, what it shows, the media shown before the
// first photo and between slides, and the text inviting guests to touch.
ColumnLayout {
    id: section
    objectName: "screensaverSection"
    spacing: 20

    readonly property var config: Settings.activeConfig
    readonly property bool isOn: config.screensaverEnabled === true
    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    Component.onCompleted: ScreensaverSection.open()

    component Caption: Text {
        color: AdminColor.secondaryText
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    component FieldLabel: Text {
        color: "white"
        font.pixelSize: AdminTypography.label
        Layout.preferredWidth: 190
    }
    component SliderRow: RowLayout {
        id: sliderRow
        property string title
        property string key
        property alias from: slider.from
        property alias to: slider.to
        property alias stepSize: slider.stepSize
        property alias value: slider.value
        property string valueText
        spacing: 12
        Layout.fillWidth: true
        FieldLabel { text: sliderRow.title }
        AdminSlider {
            id: slider
            objectName: "slider:" + sliderRow.key
            implicitHeight: section.touch
            Layout.fillWidth: true
            onMoved: ScreensaverSection.write(sliderRow.key, value)
        }
        Text {
            objectName: "value:" + sliderRow.key
            text: sliderRow.valueText
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.label
            horizontalAlignment: Text.AlignRight
            Layout.preferredWidth: 120
        }
    }
    component Check: AdminCheckBox {
        property string key
        objectName: "check:" + key
        checked: section.config[key] === true
        onClicked: ScreensaverSection.write(key, checked)
    }

    AdminSectionCard {
        title: qsTranslate("Lumora", "Activation")
        symbol: "moon.zzz.fill"
        AdminToggleRow {
            objectName: "toggle:screensaverEnabled"
            title: qsTranslate("Lumora", "Activer l'économiseur d'écran")
            isOn: section.isOn
            onToggledTo: on => ScreensaverSection.write("screensaverEnabled", on)
        }
        AdminBigStepperRow {
            objectName: "stepper:screensaverTimeout"
            visible: section.isOn
            title: qsTranslate("Lumora", "Délai d'inactivité :")
            value: section.config.screensaverTimeout
            from: 10
            to: 300
            step: 10
            unit: qsTranslate("Lumora", "secondes")
            onMoved: value => ScreensaverSection.write("screensaverTimeout", value)
        }
        MenuSeparator {
            visible: ScreensaverSection.mirrorRowShown
            Layout.fillWidth: true
        }
        AdminToggleRow {
            objectName: "toggle:screensaverCanonMirrorDown"
            visible: ScreensaverSection.mirrorRowShown
            title: qsTranslate("Lumora", "Verrouiller le miroir Canon pendant le screensaver")
            subtitle: qsTranslate("Lumora", "Recommandé pour préserver le mécanisme de l'objectif. Désactiver si vous souhaitez que la live view reste active.")
            tint: AdminColor.warning
            isOn: section.config.screensaverCanonMirrorDown === true
            onToggledTo: on => ScreensaverSection.write("screensaverCanonMirrorDown", on)
        }
    }

    AdminSectionCard {
        objectName: "screensaverModeCard"
        visible: section.isOn
        title: qsTranslate("Lumora", "Mode de fonctionnement")
        symbol: "play.rectangle.fill"
        Text {
            text: qsTranslate("Lumora", "Mode")
            color: "white"
            font.pixelSize: AdminTypography.label
        }
        Flow {
            spacing: 0
            Layout.fillWidth: true
            Repeater {
                model: ScreensaverSection.modes
                AdminPressableButtonStyle {
                    required property var modelData
                    readonly property bool selected: section.config.screensaverMode === modelData.value
                    objectName: "mode:" + modelData.value
                    implicitHeight: section.touch
                    implicitWidth: Math.max(200, modeText.implicitWidth + 32)
                    onClicked: ScreensaverSection.write("screensaverMode", modelData.value)
                    contentItem: Rectangle {
                        radius: 10
                        color: parent.selected ? AdminColor.primary : Qt.rgba(1, 1, 1, 0.08)
                        border.color: Qt.rgba(1, 1, 1, 0.15)
                        Text {
                            id: modeText
                            anchors.centerIn: parent
                            text: modelData.text
                            color: "white"
                            font.pixelSize: AdminTypography.label
                        }
                    }
                }
            }
        }
        ColumnLayout {
            objectName: "slideshowBlock"
            visible: ScreensaverSection.slideshowShown
            spacing: 15
            Layout.fillWidth: true
            SliderRow {
                title: qsTranslate("Lumora", "Vitesse :")
                key: "slideshowInterval"
                from: 2
                to: 20
                stepSize: 1
                value: section.config.slideshowInterval
                valueText: ScreensaverSection.slideshowIntervalText
            }
            RowLayout {
                spacing: 12
                FieldLabel { text: qsTranslate("Lumora", "Transition") }
                AdminPicker {
                    objectName: "transitionPicker"
                    options: ScreensaverSection.transitions
                    selectedValue: section.config.slideshowTransition
                    onChosen: value => ScreensaverSection.write("slideshowTransition", value)
                }
            }
            Check {
                key: "slideshowIncludeVideo"
                text: qsTranslate("Lumora", "Inclure les vidéos")
            }
        }
        ScreensaverFilePicker {
            visible: !ScreensaverSection.slideshowShown
            label: qsTranslate("Lumora", "Choisir le fichier (Image ou Vidéo)")
            currentPath: section.config.customScreensaverPath
            subfolder: "custom"
        }
    }

    AdminSectionCard {
        objectName: "placeholderCard"
        visible: section.isOn
        title: qsTranslate("Lumora", "Média de démarrage (galerie vide)")
        symbol: "photo.badge.plus"
        Caption { text: qsTranslate("Lumora", "Affiché sur le screensaver tant qu'aucune photo n'a encore été prise.") }
        AdminToggleRow {
            objectName: "toggle:screensaverPlaceholderEnabled"
            title: qsTranslate("Lumora", "Activer le média de démarrage")
            isOn: section.config.screensaverPlaceholderEnabled === true
            onToggledTo: on => ScreensaverSection.write("screensaverPlaceholderEnabled", on)
        }
        ScreensaverFilePicker {
            visible: section.config.screensaverPlaceholderEnabled === true
            label: qsTranslate("Lumora", "Choisir l'image ou la vidéo")
            currentPath: section.config.screensaverPlaceholderPath
            subfolder: "placeholder"
        }
    }

    AdminSectionCard {
        objectName: "brandingCard"
        visible: section.isOn
        title: qsTranslate("Lumora", "Branding / Publicité en boucle")
        symbol: "sparkles.rectangle.stack"
        Caption { text: qsTranslate("Lumora", "Un média (image ou vidéo) qui s'affiche par-dessus le diaporama à intervalle régulier.") }
        AdminToggleRow {
            objectName: "toggle:screensaverBrandingEnabled"
            title: qsTranslate("Lumora", "Activer le branding en boucle")
            isOn: section.config.screensaverBrandingEnabled === true
            onToggledTo: on => ScreensaverSection.write("screensaverBrandingEnabled", on)
        }
        ColumnLayout {
            objectName: "brandingBlock"
            visible: section.config.screensaverBrandingEnabled === true
            spacing: 12
            Layout.fillWidth: true
            ScreensaverFilePicker {
                label: qsTranslate("Lumora", "Choisir le média de branding")
                currentPath: section.config.screensaverBrandingPath
                subfolder: "branding"
            }
            SliderRow {
                title: qsTranslate("Lumora", "Intervalle :")
                key: "screensaverBrandingInterval"
                from: 15
                to: 300
                stepSize: 5
                value: section.config.screensaverBrandingInterval
                valueText: ScreensaverSection.brandingIntervalText
            }
            SliderRow {
                title: qsTranslate("Lumora", "Durée d'affichage :")
                key: "screensaverBrandingDuration"
                from: 3
                to: 60
                stepSize: 1
                value: section.config.screensaverBrandingDuration
                valueText: ScreensaverSection.brandingDurationText
            }
        }
    }

    AdminSectionCard {
        objectName: "overlayCard"
        visible: section.isOn
        title: qsTranslate("Lumora", "Overlay Interactif")
        symbol: "hand.tap"
        Check {
            key: "screensaverOverlayEnabled"
            text: qsTranslate("Lumora", "Afficher le texte d'incitation")
        }
        AdminTextField {
            objectName: "overlayTextField"
            visible: section.config.screensaverOverlayEnabled === true
            text: section.config.screensaverOverlayText
            placeholderText: qsTranslate("Lumora", "Texte de l'overlay")
            Layout.fillWidth: true
            onTextEdited: ScreensaverSection.write("screensaverOverlayText", text)
        }
    }
}
