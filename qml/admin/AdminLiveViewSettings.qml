import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The live picture behind the booth's screens: the Canon stream or a capture
// device, and how every live view is turned, mirrored, zoomed and fitted.
ColumnLayout {
    id: section
    objectName: "liveViewSection"
    spacing: 16

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    Component.onCompleted: LiveViewSettings.appear()
    Component.onDestruction: LiveViewSettings.disappear()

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

    AdminSectionCard {
        objectName: "evfCard"
        visible: LiveViewSettings.showsEvfCard
        title: qsTranslate("Lumora", "Live View Canon EVF")
        symbol: "sensor.tag.radiowaves.forward.fill"

        AdminToggleRow {
            objectName: "evfToggle"
            title: qsTranslate("Lumora", "Utiliser le capteur Canon directement (sans carte d'acquisition Elgato)")
            isOn: LiveViewSettings.canonEvfEnabled
            tint: AdminColor.primary
            Layout.fillWidth: true
            onToggledTo: isOn => LiveViewSettings.setCanonEvfEnabled(isOn)
        }
        Caption { text: qsTranslate("Lumora", "Active le flux JPEG via USB depuis le capteur de l'appareil (EVF). Lorsqu'actif, l'entrée HDMI/Elgato n'est plus utilisée. L'appareil doit être en mode Live View.") }
        RowLayout {
            objectName: "evfStatus"
            visible: LiveViewSettings.canonEvfEnabled
            spacing: 8
            Rectangle {
                width: 10
                height: 10
                radius: 5
                color: LiveViewSettings.isEvfRunning ? AdminColor.confirm : AdminColor.warning
            }
            Text {
                objectName: "evfStatusText"
                text: LiveViewSettings.isEvfRunning ? qsTranslate("Lumora", "EVF actif — flux en cours")
                                                    : qsTranslate("Lumora", "EVF configuré — en attente de connexion caméra")
                color: LiveViewSettings.isEvfRunning ? AdminColor.confirm : AdminColor.warning
                font.pixelSize: AdminTypography.label
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }

    AdminSectionCard {
        objectName: "videoSourceCard"
        title: qsTranslate("Lumora", "Source Vidéo")
        symbol: "camera.fill"

        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            ColumnLayout {
                spacing: 6
                Layout.fillWidth: true
                Text {
                    text: qsTranslate("Lumora", "Périphérique de capture")
                    color: "white"
                    font.pixelSize: AdminTypography.label
                    font.bold: true
                }
                AdminPicker {
                    objectName: "capturePicker"
                    options: LiveViewSettings.deviceOptions
                    selectedValue: LiveViewSettings.selectedCameraID
                    Layout.fillWidth: true
                    onChosen: value => LiveViewSettings.chooseCamera(value)
                }
            }
            AdminIconButton {
                objectName: "captureRefreshButton"
                symbol: "arrow.triangle.2.circlepath"
                color: AdminColor.primary
                size: section.touch
                Layout.alignment: Qt.AlignBottom
                onClicked: LiveViewSettings.refresh()
            }
        }
        Caption {
            visible: LiveViewSettings.canonEvfEnabled
            text: qsTranslate("Lumora", "Le Live View Elgato/Webcam est désactivé — l'aperçu ci-dessous affiche le flux Canon EVF.")
        }
        Flow {
            spacing: 12
            Layout.fillWidth: true
            AdminHeaderButton {
                objectName: "startPreviewButton"
                symbol: "play.fill"
                title: qsTranslate("Lumora", "Activer le Preview")
                tint: AdminColor.primary
                fillOpacity: 1
                rowHeight: section.touch
                onClicked: LiveViewSettings.startPreview()
            }
            AdminHeaderButton {
                objectName: "stopPreviewButton"
                symbol: "stop.fill"
                title: qsTranslate("Lumora", "Désactiver")
                rowHeight: section.touch
                onClicked: LiveViewSettings.stopPreview()
            }
        }
        Rectangle {
            objectName: "previewArea"
            color: "black"
            radius: 12
            clip: true
            Layout.fillWidth: true
            Layout.preferredHeight: 480
            Loader {
                anchors.fill: parent
                anchors.margins: 4
                sourceComponent: LiveViewSettings.preview === "canon" ? canonPreview
                               : LiveViewSettings.preview === "device" ? devicePreview : noSignal
            }
            Component {
                id: canonPreview
                CanonEvfPreview {
                    zoom: LiveViewSettings.liveViewZoom
                    isPortrait: LiveViewSettings.isPortrait
                    isCameraInverted: LiveViewSettings.isCameraInverted
                    isMirrorEffectEnabled: LiveViewSettings.isMirrorEffectEnabled
                    isUprightSource: LiveViewSettings.isUprightSource
                    fillScreen: true
                }
            }
            Component {
                id: devicePreview
                LivePreview {
                    zoom: LiveViewSettings.liveViewZoom
                    isPortrait: LiveViewSettings.isPortrait
                    isCameraInverted: LiveViewSettings.isCameraInverted
                    isMirrorEffectEnabled: LiveViewSettings.isMirrorEffectEnabled
                    isUprightSource: LiveViewSettings.isUprightSource
                    fillScreen: true
                }
            }
            Component {
                id: noSignal
                Item {
                    objectName: "noSignal"
                    ColumnLayout {
                        anchors.centerIn: parent
                        spacing: 8
                        SystemSymbol { name: "video.slash"; size: 48; color: AdminColor.secondaryText; Layout.alignment: Qt.AlignHCenter }
                        Text { text: qsTranslate("Lumora", "Aucun signal"); color: AdminColor.secondaryText; font.pixelSize: AdminTypography.label }
                    }
                }
            }
        }
        Divider {}
        Text {
            text: qsTranslate("Lumora", "Zoom de l'image (Correction bandes noires)")
            color: "white"
            font.pixelSize: AdminTypography.label
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            SystemSymbol { name: "minus.magnifyingglass"; size: 24; color: AdminColor.secondaryText }
            AdminSlider {
                objectName: "zoomSlider"
                from: 1.0
                to: 1.5
                stepSize: 0.01
                snapMode: Slider.SnapAlways
                value: LiveViewSettings.liveViewZoom
                implicitHeight: section.touch
                Layout.fillWidth: true
                onMoved: LiveViewSettings.setLiveViewZoom(value)
            }
            SystemSymbol { name: "plus.magnifyingglass"; size: 24; color: AdminColor.secondaryText }
            Text {
                objectName: "zoomValue"
                text: LiveViewSettings.zoomText
                color: "white"
                font.pixelSize: AdminTypography.label
                horizontalAlignment: Text.AlignRight
                Layout.preferredWidth: 64
            }
        }
    }

    AdminSectionCard {
        objectName: "orientationCard"
        title: qsTranslate("Lumora", "Orientation & Affichage")
        symbol: "video.fill"

        AdminToggleRow {
            objectName: "portraitToggle"
            title: qsTranslate("Lumora", "Rotation du Live View (Mode Portrait)")
            isOn: LiveViewSettings.isPortrait
            tint: AdminColor.primary
            Layout.fillWidth: true
            onToggledTo: isOn => LiveViewSettings.setIsPortrait(isOn)
        }
        Divider { visible: LiveViewSettings.isPortrait }
        AdminToggleRow {
            objectName: "invertedToggle"
            visible: LiveViewSettings.isPortrait
            title: qsTranslate("Lumora", "Inverser la caméra (Si tête en bas)")
            isOn: LiveViewSettings.isCameraInverted
            tint: AdminColor.primary
            Layout.fillWidth: true
            onToggledTo: isOn => LiveViewSettings.setIsCameraInverted(isOn)
        }
        Divider {}
        AdminToggleRow {
            objectName: "mirrorToggle"
            title: qsTranslate("Lumora", "Inverser l'effet Miroir (Flop Horizontal)")
            subtitle: qsTranslate("Lumora", "Corrige la perception miroir perturbante de certains reflex (Canon/Sony).")
            isOn: LiveViewSettings.isMirrorEffectEnabled
            tint: AdminColor.primary
            Layout.fillWidth: true
            onToggledTo: isOn => LiveViewSettings.setIsMirrorEffectEnabled(isOn)
        }
        Divider {}
        AdminToggleRow {
            objectName: "fillToggle"
            title: qsTranslate("Lumora", "Remplir tout l'écran (Couper les bords)")
            isOn: LiveViewSettings.liveViewFillScreen
            tint: AdminColor.primary
            Layout.fillWidth: true
            onToggledTo: isOn => LiveViewSettings.setLiveViewFillScreen(isOn)
        }
    }
}
