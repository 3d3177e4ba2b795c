import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The activities offered to guests and how each capture behaves. Every control
// writes at once; the chosen microphone is metered while the section shows.
ColumnLayout {
    id: section
    objectName: "captureModesSection"
    spacing: 16

    readonly property var config: Settings.activeConfig
    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))
    // Grids fall to fewer columns on a narrow panel rather than squeeze a switch.
    function columnsFor(cellWidth) { return Math.max(1, Math.floor(width / cellWidth)) }

    Component.onCompleted: CaptureModes.open()
    Component.onDestruction: CaptureModes.leave()

    component Caption: Text {
        color: AdminColor.secondaryText
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    component GroupTitle: Text {
        color: "white"
        font.pixelSize: AdminTypography.label
        font.bold: true
        Layout.fillWidth: true
    }
    component SettingSlider: AdminSlider {
        property string key
        Layout.fillWidth: true
        onMoved: CaptureModes.write(key, value)
    }

    AdminSectionCard {
        title: qsTranslate("Lumora", "Boutons de l'écran d'accueil")
        symbol: "hand.tap.fill"
        subtitle: qsTranslate("Lumora", "Choisissez les activités proposées à vos invités")
        GridLayout {
            columns: section.columnsFor(260)
            columnSpacing: 24
            Layout.fillWidth: true
            Repeater {
                model: [
                    { key: "isPhotoEnabled", title: qsTranslate("Lumora", "Photo") },
                    { key: "isGifEnabled", title: qsTranslate("Lumora", "GIF") },
                    { key: "isBoomerangEnabled", title: qsTranslate("Lumora", "Boomerang") },
                    { key: "isVideoEnabled", title: qsTranslate("Lumora", "Vidéo") },
                    { key: "islivredorEnabled", title: qsTranslate("Lumora", "Livre d'or") },
                    { key: "isGalleryEnabled", title: qsTranslate("Lumora", "Galerie") }
                ]
                AdminToggleRow {
                    required property var modelData
                    objectName: "toggle:" + modelData.key
                    title: modelData.title
                    isOn: section.config[modelData.key] === true
                    onToggledTo: on => CaptureModes.write(modelData.key, on)
                }
            }
        }
    }

    AdminSectionCard {
        title: qsTranslate("Lumora", "Paramètres de la Galerie")
        symbol: "photo.on.rectangle.angled"
        AdminToggleRow {
            objectName: "toggle:enableAnimatedGallery"
            title: qsTranslate("Lumora", "Activer les Miniatures Animées")
            subtitle: qsTranslate("Lumora", "Désactivez cette option sur un ordinateur ancien ou peu puissant pour garantir une fluidité parfaite de la grille.")
            isOn: section.config.enableAnimatedGallery === true
            onToggledTo: on => CaptureModes.write("enableAnimatedGallery", on)
        }
    }

    AdminSectionCard {
        title: qsTranslate("Lumora", "Paramètres de la Photo")
        symbol: "camera.fill"
        AdminToggleRow {
            objectName: "toggle:enableScreenFlash"
            title: qsTranslate("Lumora", "Activer le flash d'écran")
            isOn: section.config.enableScreenFlash === true
            onToggledTo: on => CaptureModes.write("enableScreenFlash", on)
        }
        MenuSeparator { Layout.fillWidth: true }
        GridLayout {
            columns: section.columnsFor(320)
            columnSpacing: 24
            Layout.fillWidth: true
            AdminBigStepperRow {
                objectName: "stepper:firstPhotoCountdown"
                title: qsTranslate("Lumora", "Avant 1ère photo")
                value: section.config.firstPhotoCountdown
                from: 1
                to: 15
                unit: qsTranslate("Lumora", "sec")
                onMoved: value => CaptureModes.write("firstPhotoCountdown", value)
            }
            AdminBigStepperRow {
                objectName: "stepper:nextPhotoCountdown"
                title: qsTranslate("Lumora", "Entre les photos")
                value: section.config.nextPhotoCountdown
                from: 1
                to: 10
                unit: qsTranslate("Lumora", "sec")
                onMoved: value => CaptureModes.write("nextPhotoCountdown", value)
            }
        }
    }

    AdminSectionCard {
        title: qsTranslate("Lumora", "Filtres & Effets")
        symbol: "camera.filters"
        AdminToggleRow {
            objectName: "toggle:isLiveViewBlackAndWhite"
            title: qsTranslate("Lumora", "Live View en Noir & Blanc")
            isOn: section.config.isLiveViewBlackAndWhite === true
            onToggledTo: on => CaptureModes.write("isLiveViewBlackAndWhite", on)
        }
        AdminToggleRow {
            objectName: "toggle:isCaptureBlackAndWhite"
            title: qsTranslate("Lumora", "Forcer TOUTES les captures en Noir & Blanc")
            isOn: section.config.isCaptureBlackAndWhite === true
            onToggledTo: on => CaptureModes.write("isCaptureBlackAndWhite", on)
        }
        MenuSeparator { Layout.fillWidth: true }
        AdminToggleRow {
            objectName: "toggle:enablePreCaptureFilterSelection"
            title: qsTranslate("Lumora", "Choix de filtres par l'invité")
            isOn: section.config.enablePreCaptureFilterSelection === true
            enabled: CaptureModes.filterChoiceEnabled
            onToggledTo: on => CaptureModes.write("enablePreCaptureFilterSelection", on)
        }
        Caption {
            objectName: "filterCaption"
            text: CaptureModes.filterCaption
            color: CaptureModes.filterCaptionIsWarning ? AdminColor.warning : AdminColor.secondaryText
        }
    }

    AdminSectionCard {
        title: qsTranslate("Lumora", "Dock de l'écran résultat")
        symbol: "dock.rectangle"
        AdminToggleRow {
            objectName: "toggle:dockPortraitMode"
            title: qsTranslate("Lumora", "Mode portrait (dock resserré)")
            subtitle: qsTranslate("Lumora", "En mode portrait, les boutons « Nouvelle photo » et « Terminer » s'affichent au-dessus du dock en pleine largeur, et l'espacement entre les icônes est réduit.")
            isOn: section.config.dockPortraitMode === true
            onToggledTo: on => CaptureModes.write("dockPortraitMode", on)
        }
        ColumnLayout {
            objectName: "dockSizeBlock"
            visible: CaptureModes.dockSizeShown
            spacing: 8
            Layout.fillWidth: true
            MenuSeparator { Layout.fillWidth: true }
            GroupTitle { text: qsTranslate("Lumora", "Taille des boutons du dock") }
            RowLayout {
                spacing: 16
                Layout.fillWidth: true
                SettingSlider {
                    objectName: "dockSizeSlider"
                    key: "dockButtonSize"
                    from: 60
                    to: 160
                    stepSize: 1
                    value: section.config.dockButtonSize
                }
                Text {
                    objectName: "dockSizeText"
                    text: CaptureModes.dockSizeText
                    color: "white"
                    font.pixelSize: AdminTypography.label
                    horizontalAlignment: Text.AlignRight
                    Layout.preferredWidth: 80
                }
            }
            Caption { text: qsTranslate("Lumora", "Valeur recommandée : 117 px.") }
        }
    }

    AdminSectionCard {
        title: qsTranslate("Lumora", "Livre d'Or Vidéo")
        symbol: "envelope.open.fill"
        GridLayout {
            columns: section.columnsFor(360)
            columnSpacing: 24
            Layout.fillWidth: true
            ColumnLayout {
                spacing: 8
                Layout.alignment: Qt.AlignTop
                GroupTitle { text: qsTranslate("Lumora", "Clavier virtuel") }
                AdminPicker {
                    objectName: "keyboardLayoutPicker"
                    options: CaptureModes.keyboardLayouts
                    selectedValue: section.config.keyboardLayout
                    onChosen: value => CaptureModes.write("keyboardLayout", value)
                }
            }
            AdminBigStepperRow {
                objectName: "stepper:livredorCountdown"
                title: qsTranslate("Lumora", "Compte à rebours")
                value: section.config.livredorCountdown
                from: 1
                to: 15
                unit: qsTranslate("Lumora", "sec")
                onMoved: value => CaptureModes.write("livredorCountdown", value)
            }
        }
    }

    AdminSectionCard {
        title: qsTranslate("Lumora", "Paramètres du GIF")
        symbol: "film.fill"
        GridLayout {
            columns: section.columnsFor(360)
            columnSpacing: 24
            Layout.fillWidth: true
            ColumnLayout {
                spacing: 8
                Layout.alignment: Qt.AlignTop
                GroupTitle { text: qsTranslate("Lumora", "Format du GIF") }
                Caption {
                    objectName: "gifFormatText"
                    text: CaptureModes.gifFormatText
                }
            }
            ColumnLayout {
                spacing: 8
                Layout.fillWidth: true
                GroupTitle { text: qsTranslate("Lumora", "Vitesse (Délai)") }
                RowLayout {
                    spacing: 16
                    Layout.fillWidth: true
                    SettingSlider {
                        objectName: "gifIntervalSlider"
                        key: "gifInterval"
                        from: 0.1
                        to: 1.5
                        stepSize: 0.1
                        value: section.config.gifInterval
                    }
                    Text {
                        objectName: "gifIntervalText"
                        text: CaptureModes.gifIntervalText
                        color: "white"
                        font.pixelSize: AdminTypography.label
                        horizontalAlignment: Text.AlignRight
                        Layout.preferredWidth: 70
                    }
                }
            }
        }
    }

    AdminSectionCard {
        title: qsTranslate("Lumora", "Boomerang")
        symbol: "arrow.clockwise"
        AdminBigStepperRow {
            objectName: "stepper:boomerangDuration"
            title: qsTranslate("Lumora", "Durée de capture")
            value: section.config.boomerangDuration
            from: 1
            to: 10
            unit: qsTranslate("Lumora", "secondes")
            onMoved: value => CaptureModes.write("boomerangDuration", value)
        }
    }

    AdminSectionCard {
        title: qsTranslate("Lumora", "Vidéo")
        symbol: "video.fill"
        AdminBigStepperRow {
            objectName: "stepper:videoDuration"
            title: qsTranslate("Lumora", "Durée d'enregistrement")
            value: section.config.videoDuration
            from: 3
            to: 60
            unit: qsTranslate("Lumora", "secondes")
            onMoved: value => CaptureModes.write("videoDuration", value)
        }
        MenuSeparator { Layout.fillWidth: true }
        GroupTitle { text: qsTranslate("Lumora", "Source Audio (Micro)") }
        AdminPicker {
            objectName: "microphonePicker"
            options: CaptureModes.microphones
            selectedValue: section.config.audioInputDeviceID
            onChosen: value => CaptureModes.chooseMicrophone(value)
        }
        ColumnLayout {
            objectName: "audioLevelGauge"
            visible: CaptureModes.meterShown
            spacing: 6
            Caption {
                text: qsTranslate("Lumora", "Niveau du micro :")
                Layout.fillWidth: false
            }
            Rectangle {
                implicitWidth: 250
                implicitHeight: 12
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.5)
                clip: true
                Rectangle {
                    objectName: "audioLevelFill"
                    width: parent.width * CaptureModes.gaugeFraction
                    height: parent.height
                    radius: height / 2
                    Behavior on width { NumberAnimation { duration: 100; easing.type: Easing.Linear } }
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#34c759" }
                        GradientStop { position: 0.5; color: "#ffcc00" }
                        GradientStop { position: 1; color: "#ff3b30" }
                    }
                }
            }
        }
    }
}
