import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// What guests see on the home screen of the active event: the background,
// the recovery menu, the lock screen, the logo, the overlay, and the size and
// pictures of the mode buttons. Chosen files are copied into the booth's
// "HomeAssets" folder first.
ColumnLayout {
    id: section
    objectName: "homeSection"
    spacing: 20

    readonly property var config: Settings.activeConfig
    readonly property var assets: HomeSection.assets
    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    Component.onCompleted: HomeSection.open()

    function choose(key, takesVideo) {
        chooser.key = key
        chooser.takesVideo = takesVideo
        chooser.open()
    }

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
    component Trash: AdminIconButton {
        property string key
        objectName: "clear:" + key
        visible: (section.assets[key]?.path ?? "").length > 0
        symbol: "trash.fill"
        color: AdminColor.destructive
        onClicked: HomeSection.clearAsset(key)
    }
    component Chosen: Text {
        property string key
        objectName: "chosen:" + key
        visible: section.assets[key]?.exists === true
        color: AdminColor.confirm
        font.pixelSize: AdminTypography.label
    }

    AdminSectionCard {
        objectName: "homeBackgroundCard"
        title: qsTranslate("Lumora", "Arrière-plan de l'Accueil")
        symbol: "photo.tv"
        AdminToggleRow {
            objectName: "toggle:showLiveViewOnHome"
            title: qsTranslate("Lumora", "Afficher le Live Preview en fond d'accueil")
            isOn: section.config.showLiveViewOnHome === true
            onToggledTo: on => HomeSection.write("showLiveViewOnHome", on)
        }
        ColumnLayout {
            objectName: "fixedBackground"
            visible: section.config.showLiveViewOnHome !== true
            spacing: 12
            Layout.fillWidth: true
            MenuSeparator { Layout.fillWidth: true }
            FieldLabel {
                text: qsTranslate("Lumora", "Fond d'écran fixe (Image ou Vidéo MP4)")
                font.bold: true
            }
            RowLayout {
                spacing: 16
                Layout.fillWidth: true
                AdminImportButton {
                    objectName: "choose:homeBackgroundPath"
                    title: qsTranslate("Lumora", "Importer un fond")
                    enabled: !HomeSection.assetImport.isImporting
                    onClicked: section.choose("homeBackgroundPath", true)
                }
                Chosen {
                    key: "homeBackgroundPath"
                    text: qsTranslate("Lumora", "✅ Sélectionné")
                }
                Caption {
                    objectName: "blackBackgroundText"
                    visible: section.assets.homeBackgroundPath.path.length === 0
                    text: qsTranslate("Lumora", "Fond noir par défaut")
                    font.pixelSize: AdminTypography.label
                    Layout.fillWidth: false
                }
                Item { Layout.fillWidth: true }
                Trash { key: "homeBackgroundPath" }
            }
            HomeAssetStatus { key: "homeBackgroundPath" }
        }
    }

    AdminRecoveryMenuCard {}

    AdminSectionCard {
        objectName: "lockscreenCard"
        title: qsTranslate("Lumora", "Verrouillage de l'écran (Lockscreen)")
        symbol: "lock.shield.fill"
        AdminToggleRow {
            objectName: "toggle:lockscreenIsLocked"
            title: qsTranslate("Lumora", "Verrouiller le Photobooth maintenant")
            tint: AdminColor.destructive
            isOn: section.config.lockscreen.isLocked === true
            onToggledTo: on => HomeSection.write("lockscreenIsLocked", on)
        }
        MenuSeparator { Layout.fillWidth: true }
        ColumnLayout {
            spacing: 15
            Layout.fillWidth: true
            ColumnLayout {
                spacing: 5
                Layout.fillWidth: true
                FieldLabel { text: qsTranslate("Lumora", "Message affiché :") }
                AdminTextField {
                    objectName: "lockscreenMessageField"
                    text: section.config.lockscreen.message
                    placeholderText: qsTranslate("Lumora", "Ex: De retour dans 15 minutes...")
                    Layout.fillWidth: true
                    onTextEdited: HomeSection.write("lockscreenMessage", text)
                }
            }
            ColumnLayout {
                spacing: 5
                Layout.fillWidth: true
                FieldLabel { text: qsTranslate("Lumora", "Code PIN de déverrouillage :") }
                AdminPinCodeField {
                    objectName: "lockscreenCode"
                    entry: HomeSection.lockCode
                    placeholder: qsTranslate("Lumora", "Ex: 7518")
                    fieldWidth: 150
                }
            }
            ColumnLayout {
                spacing: 5
                Layout.fillWidth: true
                FieldLabel { text: qsTranslate("Lumora", "Logo personnalisé (Optionnel) :") }
                RowLayout {
                    spacing: 16
                    Layout.fillWidth: true
                    AdminImportButton {
                        objectName: "choose:lockscreenLogoPath"
                        title: qsTranslate("Lumora", "Importer un logo")
                        enabled: !HomeSection.assetImport.isImporting
                        onClicked: section.choose("lockscreenLogoPath", false)
                    }
                    HomeAssetThumbnail { asset: section.assets.lockscreenLogoPath }
                    Caption {
                        objectName: "noLockscreenLogoText"
                        visible: section.assets.lockscreenLogoPath.path.length === 0
                        text: qsTranslate("Lumora", "Aucun logo")
                        font.pixelSize: AdminTypography.label
                        Layout.fillWidth: false
                    }
                    Item { Layout.fillWidth: true }
                    Trash { key: "lockscreenLogoPath" }
                }
                HomeAssetStatus { key: "lockscreenLogoPath" }
            }
        }
    }

    AdminSectionCard {
        objectName: "homeLogoCard"
        title: qsTranslate("Lumora", "Logo de l'application")
        symbol: "photo.badge.plus"
        Caption {
            text: qsTranslate("Lumora", "Importez un logo (max 200x200px recommandé) qui s'affichera en haut à gauche de l'écran d'accueil.")
        }
        CustomButtonUploader {
            title: qsTranslate("Lumora", "Logo Accueil")
            key: "homeLogoPath"
            onChoose: section.choose(key, false)
        }
    }

    AdminSectionCard {
        objectName: "homeOverlayCard"
        title: qsTranslate("Lumora", "Calque Superposé (Overlay)")
        symbol: "square.3.layers.3d.down.right"
        Caption {
            text: qsTranslate("Lumora", "Ajoutez un fichier PNG transparent (logos, cadres) ou une vidéo avec couche alpha qui se superposera au fond ou au Live Preview.")
        }
        RowLayout {
            spacing: 16
            Layout.fillWidth: true
            AdminImportButton {
                objectName: "choose:homeOverlayPath"
                title: qsTranslate("Lumora", "Importer un Overlay (PNG/MP4)")
                enabled: !HomeSection.assetImport.isImporting
                onClicked: section.choose("homeOverlayPath", true)
            }
            Chosen {
                key: "homeOverlayPath"
                text: qsTranslate("Lumora", "✅ Overlay actif")
            }
            Item { Layout.fillWidth: true }
            Trash { key: "homeOverlayPath" }
        }
        HomeAssetStatus { key: "homeOverlayPath" }
    }

    AdminSectionCard {
        objectName: "homeButtonSizeCard"
        title: qsTranslate("Lumora", "Taille des Boutons")
        symbol: "ruler.fill"
        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            FieldLabel {
                text: qsTranslate("Lumora", "Largeur globale :")
                Layout.fillWidth: false
            }
            AdminSlider {
                id: sizeSlider
                objectName: "homeButtonSizeSlider"
                from: 100
                to: 400
                stepSize: 10
                snapMode: Slider.SnapAlways
                value: section.config.homeButtonSize
                implicitHeight: section.touch
                Layout.fillWidth: true
                onMoved: HomeSection.write("homeButtonSize", value)
            }
            Text {
                objectName: "homeButtonSizeText"
                text: Math.floor(section.config.homeButtonSize) + " px"
                color: AdminColor.secondaryText
                font.pixelSize: AdminTypography.label
                horizontalAlignment: Text.AlignRight
                Layout.preferredWidth: 80
            }
        }
    }

    AdminSectionCard {
        objectName: "homeButtonPicturesCard"
        title: qsTranslate("Lumora", "Images des Boutons")
        symbol: "square.grid.3x1.folder.fill.badge.plus"
        Caption {
            text: qsTranslate("Lumora", "Remplacez les boutons standards par vos propres images (PNG avec transparence recommandé).")
        }
        ColumnLayout {
            spacing: 15
            Layout.fillWidth: true
            Repeater {
                model: [
                    { key: "btnPhotoPath", title: qsTranslate("Lumora", "Bouton PHOTO") },
                    { key: "btnGifPath", title: qsTranslate("Lumora", "Bouton GIF") },
                    { key: "btnBoomerangPath", title: qsTranslate("Lumora", "Bouton BOOMERANG") },
                    { key: "btnVideoPath", title: qsTranslate("Lumora", "Bouton VIDÉO") },
                    { key: "btnLivredorPath", title: qsTranslate("Lumora", "Bouton LIVRE D'OR") },
                    { key: "btnGalleryPath", title: qsTranslate("Lumora", "Bouton GALERIE") }
                ]
                CustomButtonUploader {
                    required property var modelData
                    title: modelData.title
                    key: modelData.key
                    onChoose: section.choose(key, false)
                }
            }
        }
    }

    TouchFilePicker {
        id: chooser
        property string key
        property bool takesVideo
        title: takesVideo ? qsTranslate("Lumora", "Choisir une image ou une vidéo") : qsTranslate("Lumora", "Choisir une image")
        accepts: takesVideo ? "media" : "pictures"
        onChosen: file => HomeSection.importAsset(key, file)
    }
}
