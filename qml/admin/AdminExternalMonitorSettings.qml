import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The slideshow on a second display: its screen and layout, the media
// interval, a custom slide in the loop and a periodic branding overlay.
ColumnLayout {
    id: section
    objectName: "externalMonitorSection"
    spacing: 16

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    Component.onCompleted: ExternalMonitorSettings.appear()

    component Caption: Text {
        color: AdminColor.secondaryText
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    component Divider: Rectangle {
        color: Qt.rgba(1, 1, 1, 0.12)
        implicitHeight: 1
        Layout.fillWidth: true
    }
    // A label, the slider and its value in whole seconds.
    component SecondsSlider: RowLayout {
        id: row
        property string title
        property int value
        property int from
        property int to
        property int step
        signal moved(int value)
        readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))
        spacing: 12
        Layout.fillWidth: true
        Text {
            text: row.title
            color: "white"
            font.pixelSize: AdminTypography.label
            wrapMode: Text.Wrap
            Layout.preferredWidth: 200
        }
        AdminSlider {
            objectName: row.objectName + "Slider"
            from: row.from
            to: row.to
            stepSize: row.step
            snapMode: Slider.SnapAlways
            value: row.value
            implicitHeight: row.touch
            Layout.fillWidth: true
            onMoved: row.moved(Math.round(value))
        }
        Text {
            objectName: row.objectName + "Value"
            text: row.value + "s"
            color: "white"
            font.pixelSize: AdminTypography.label
            horizontalAlignment: Text.AlignRight
            Layout.preferredWidth: 56
        }
    }
    // The import button, and while a file is set, "✅ Actif" and its delete button.
    component ImportRow: Flow {
        id: importRow
        property string buttonTitle
        property string symbol
        property bool active
        signal importAsked()
        signal cleared()
        readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))
        spacing: 12
        Layout.fillWidth: true
        AdminHeaderButton {
            objectName: importRow.objectName + "Button"
            symbol: importRow.symbol
            title: importRow.buttonTitle
            enabled: !ExternalMonitorSettings.isImporting
            opacity: enabled ? 1 : 0.45
            tint: AdminColor.primary
            fillOpacity: 0.25
            rowHeight: importRow.touch
            onClicked: importRow.importAsked()
        }
        Text {
            objectName: importRow.objectName + "Active"
            visible: importRow.active
            text: qsTranslate("Lumora", "✅ Actif")
            color: AdminColor.confirm
            font.pixelSize: AdminTypography.label
            height: importRow.touch
            verticalAlignment: Text.AlignVCenter
        }
        AdminIconButton {
            objectName: importRow.objectName + "Delete"
            visible: importRow.active
            symbol: "trash.fill"
            color: AdminColor.destructive
            size: Math.max(36, importRow.touch)
            onClicked: importRow.cleared()
        }
    }

    // Why the last file chosen for `kind` ("slide" or "branding") was refused.
    component ImportMessage: Text {
        property string kind
        objectName: kind + "ImportMessage"
        visible: ExternalMonitorSettings.messageFor === kind && text.length > 0
        text: ExternalMonitorSettings.message
        color: AdminColor.destructive
        font.pixelSize: AdminTypography.label
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    TouchFilePicker {
        id: mediaChooser
        property string kind
        title: qsTranslate("Lumora", "Choisir une image ou une vidéo")
        accepts: "media"
        onChosen: file => kind === "slide" ? ExternalMonitorSettings.importCustomSlide(file)
                                           : ExternalMonitorSettings.importBranding(file)
    }

    AdminSectionCard {
        objectName: "monitorActivationCard"
        title: qsTranslate("Lumora", "Activation & Écran")
        symbol: "display.2"

        AdminToggleRow {
            objectName: "extMonitorToggle"
            title: qsTranslate("Lumora", "Activer le Diaporama Externe")
            isOn: ExternalMonitorSettings.extMonitorEnabled
            tint: AdminColor.primary
            Layout.fillWidth: true
            onToggledTo: isOn => ExternalMonitorSettings.setExtMonitorEnabled(isOn)
        }
        ColumnLayout {
            objectName: "monitorScreenSettings"
            visible: ExternalMonitorSettings.extMonitorEnabled
            spacing: 12
            Layout.fillWidth: true
            Divider {}
            Text {
                text: qsTranslate("Lumora", "Sélection de l'écran cible :")
                color: "white"
                font.pixelSize: AdminTypography.cardTitle
                font.bold: true
            }
            AdminPicker {
                objectName: "screenPicker"
                options: ExternalMonitorSettings.screenOptions
                selectedValue: ExternalMonitorSettings.extMonitorScreenName
                Layout.fillWidth: true
                Layout.maximumWidth: 300
                onChosen: value => ExternalMonitorSettings.chooseScreen(value)
            }
            Divider {}
            AdminToggleRow {
                objectName: "extMonitorPortraitToggle"
                title: qsTranslate("Lumora", "Format Portrait (Écran tourné à 90°)")
                isOn: ExternalMonitorSettings.extMonitorPortrait
                tint: AdminColor.primary
                Layout.fillWidth: true
                onToggledTo: isOn => ExternalMonitorSettings.setExtMonitorPortrait(isOn)
            }
            Divider {}
            SecondsSlider {
                objectName: "mediaInterval"
                title: qsTranslate("Lumora", "Défilement des médias :")
                value: ExternalMonitorSettings.mediaInterval
                from: 2
                to: 30
                step: 1
                onMoved: value => ExternalMonitorSettings.setMediaInterval(value)
            }
        }
    }

    AdminSectionCard {
        objectName: "customSlideCard"
        visible: ExternalMonitorSettings.extMonitorEnabled
        title: qsTranslate("Lumora", "Insertion d'une Image/Pub")
        symbol: "photo.badge.plus"

        Caption { text: qsTranslate("Lumora", "Affiche un média personnalisé (ex: promo, annonce) dans la boucle du diaporama.") }
        ImportRow {
            objectName: "customSlideImport"
            buttonTitle: qsTranslate("Lumora", "Importer l'image/vidéo")
            symbol: "photo.badge.plus"
            active: ExternalMonitorSettings.hasCustomSlide
            onImportAsked: {
                mediaChooser.kind = "slide"
                mediaChooser.open()
            }
            onCleared: ExternalMonitorSettings.clearCustomSlide()
        }
        ImportMessage { kind: "slide" }
        SecondsSlider {
            objectName: "customSlideInterval"
            visible: ExternalMonitorSettings.hasCustomSlide
            title: qsTranslate("Lumora", "Apparaît toutes les :")
            value: ExternalMonitorSettings.customSlideInterval
            from: 10
            to: 600
            step: 10
            onMoved: value => ExternalMonitorSettings.setCustomSlideInterval(value)
        }
    }

    AdminSectionCard {
        objectName: "brandingCard"
        visible: ExternalMonitorSettings.extMonitorEnabled
        title: qsTranslate("Lumora", "Branding (Overlay Périodique)")
        symbol: "star.fill"

        Caption { text: qsTranslate("Lumora", "Ajoutez un logo ou une vidéo (PNG/MP4 transparent) qui apparaîtra en superposition toutes les X secondes.") }
        ImportRow {
            objectName: "brandingImport"
            buttonTitle: qsTranslate("Lumora", "Importer le branding")
            symbol: "star.fill"
            active: ExternalMonitorSettings.hasBranding
            onImportAsked: {
                mediaChooser.kind = "branding"
                mediaChooser.open()
            }
            onCleared: ExternalMonitorSettings.clearBranding()
        }
        ImportMessage { kind: "branding" }
        SecondsSlider {
            objectName: "brandingInterval"
            visible: ExternalMonitorSettings.hasBranding
            title: qsTranslate("Lumora", "Fréquence d'apparition :")
            value: ExternalMonitorSettings.brandingInterval
            from: 10
            to: 300
            step: 5
            onMoved: value => ExternalMonitorSettings.setBrandingInterval(value)
        }
    }
}
