import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// Which camera the photo and GIF modes capture from, its manual exposure and a test shot.
ColumnLayout {
    id: section
    objectName: "cameraSection"
    spacing: 16

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    Component.onCompleted: CameraSettings.appear()
    Component.onDestruction: CameraSettings.disappear()

    component Label: Text {
        color: "white"
        font.pixelSize: AdminTypography.label
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    component Divider: Rectangle {
        color: Qt.rgba(1, 1, 1, 0.12)
        implicitHeight: 1
        Layout.fillWidth: true
    }

    AdminSectionCard {
        objectName: "captureRoutingCard"
        title: qsTranslate("Lumora", "Routage de la Capture")
        symbol: "arrow.triangle.swap"

        Label { text: qsTranslate("Lumora", "Quelle caméra utiliser pour les modes Photo et GIF ?") }
        AdminPicker {
            objectName: "photoSourcePicker"
            options: CameraSettings.sourceOptions
            selectedValue: CameraSettings.photoSource
            Layout.fillWidth: true
            onChosen: value => CameraSettings.choosePhotoSource(value)
        }

        ColumnLayout {
            objectName: "canonBlock"
            visible: CameraSettings.sourceBlock === "canon"
            spacing: 12
            Layout.fillWidth: true
            Divider {}
            Label { text: qsTranslate("Lumora", "Sélectionnez l'appareil Canon :") }
            RowLayout {
                spacing: 12
                AdminPicker {
                    objectName: "canonPicker"
                    options: CameraSettings.canonOptions
                    selectedValue: CameraSettings.selectedCanonID
                    Layout.fillWidth: true
                    onChosen: value => CameraSettings.chooseCanon(value)
                }
                AdminIconButton {
                    objectName: "canonDetectButton"
                    symbol: "arrow.triangle.2.circlepath"
                    color: AdminColor.primary
                    size: section.touch
                    onClicked: CameraSettings.detectCanon()
                }
            }
        }

        ColumnLayout {
            objectName: "sonyBlock"
            visible: CameraSettings.sourceBlock === "sony"
            spacing: 12
            Layout.fillWidth: true
            Divider {}
            Label { text: qsTranslate("Lumora", "Sélectionnez l'appareil Sony :") }
            AdminToggleRow {
                objectName: "sonyFixedIPToggle"
                title: qsTranslate("Lumora", "Utiliser une IP fixe (Réseau Wi-Fi)")
                isOn: CameraSettings.usesFixedIP
                tint: AdminColor.primary
                Layout.fillWidth: true
                onToggledTo: isOn => CameraSettings.setUsesFixedIP(isOn)
            }
            AdminTextFieldRow {
                objectName: "sonyAddressRow"
                visible: CameraSettings.usesFixedIP
                title: qsTranslate("Lumora", "Adresse IP :")
                text: CameraSettings.sonyCameraIP
                placeholderText: "192.168.1.xxx"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                Layout.fillWidth: true
                onSubmitted: text => CameraSettings.submitSonyIP(text)
            }
            Label {
                objectName: "cameraMessage"
                visible: CameraSettings.message.length > 0
                text: CameraSettings.message
                color: AdminColor.destructive
            }
            RowLayout {
                spacing: 12
                AdminPicker {
                    objectName: "sonyPicker"
                    options: CameraSettings.sonyOptions
                    selectedValue: CameraSettings.selectedSonyID
                    Layout.fillWidth: true
                    onChosen: value => CameraSettings.chooseSony(value)
                }
                AdminHeaderButton {
                    objectName: "sonyConnectButton"
                    symbol: "wifi.viewfinder"
                    title: CameraSettings.sonyButtonTitle
                    tint: AdminColor.primary
                    fillOpacity: 0.25
                    rowHeight: section.touch
                    onClicked: CameraSettings.connectSony()
                }
            }
            Text {
                text: qsTranslate("Lumora", "Si le scan automatique ne trouve rien, vérifiez que le pare-feu de l'ordinateur (nftables, ufw ou firewalld) laisse passer le réseau local.")
                color: AdminColor.secondaryText
                font.pixelSize: AdminTypography.caption
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        ColumnLayout {
            objectName: "webcamBlock"
            visible: CameraSettings.sourceBlock === "webcam"
            spacing: 12
            Layout.fillWidth: true
            Divider {}
            Label { text: qsTranslate("Lumora", "Sélectionnez la Webcam à utiliser :") }
            AdminPicker {
                objectName: "webcamPicker"
                options: CameraSettings.webcamOptions
                selectedValue: CameraSettings.photoWebcamID
                Layout.fillWidth: true
                onChosen: value => CameraSettings.chooseWebcam(value)
            }
        }
    }

    AdminSectionCard {
        objectName: "exposureCard"
        visible: CameraSettings.showsExposureCard
        title: qsTranslate("Lumora", "Réglages Appareil Photo (Mode M)")
        symbol: "dial.low"
        subtitle: qsTranslate("Lumora", "Optionnel -- l'appareil fonctionne aussi très bien en automatique")

        AdminAdvancedDisclosure {
            objectName: "exposureDisclosure"
            title: qsTranslate("Lumora", "Réglages manuels (ISO, vitesse, ouverture...)")
            Layout.fillWidth: true

            ColumnLayout {
                spacing: 12
                ColumnLayout {
                    objectName: "exposurePlaceholder"
                    visible: !CameraSettings.exposureAvailable
                    spacing: 8
                    Layout.fillWidth: true
                    SystemSymbol {
                        name: "camera.badge.ellipsis"
                        size: 40
                        color: AdminColor.secondaryText
                        Layout.alignment: Qt.AlignHCenter
                    }
                    Text {
                        text: qsTranslate("Lumora", "Connectez l'appareil photo Canon pour modifier les réglages.")
                        color: AdminColor.secondaryText
                        font.pixelSize: AdminTypography.label
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
                GridLayout {
                    objectName: "exposureGrid"
                    visible: CameraSettings.exposureAvailable
                    columns: 2
                    columnSpacing: 16
                    rowSpacing: 12
                    Layout.fillWidth: true
                    Repeater {
                        model: CameraSettings.exposureControls
                        delegate: ColumnLayout {
                            id: exposureCell
                            required property var modelData
                            required property int index
                            spacing: 4
                            Layout.fillWidth: true
                            Text {
                                text: exposureCell.modelData.caption
                                color: AdminColor.secondaryText
                                font.pixelSize: AdminTypography.caption
                            }
                            AdminPicker {
                                objectName: "exposurePicker" + exposureCell.index
                                options: exposureCell.modelData.options
                                selectedValue: exposureCell.modelData.current
                                Layout.fillWidth: true
                                onChosen: value => CameraSettings.chooseExposure(exposureCell.index, value)
                            }
                        }
                    }
                }
            }
        }
    }

    AdminSectionCard {
        objectName: "testCaptureCard"
        title: qsTranslate("Lumora", "Test de Capture")
        symbol: "camera.viewfinder"

        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Rectangle {
                objectName: "cameraStatusDot"
                width: 14
                height: 14
                radius: 7
                color: CameraSettings.ready ? AdminColor.confirm : AdminColor.destructive
            }
            Text {
                objectName: "cameraStatusText"
                text: CameraSettings.statusText
                color: CameraSettings.ready ? AdminColor.confirm : AdminColor.destructive
                font.pixelSize: AdminTypography.cardTitle
                font.bold: true
            }
            Item { Layout.fillWidth: true }
            AdminIconButton {
                objectName: "statusDetectButton"
                visible: !CameraSettings.statusRestartsWebcam
                symbol: "arrow.triangle.2.circlepath"
                color: AdminColor.primary
                size: section.touch
                onClicked: CameraSettings.statusAction()
            }
            AdminIconButton {
                objectName: "webcamRestartButton"
                visible: CameraSettings.statusRestartsWebcam
                symbol: "play.fill"
                color: AdminColor.primary
                size: section.touch
                onClicked: CameraSettings.statusAction()
            }
        }

        AdminHeaderButton {
            objectName: "testShotButton"
            enabled: CameraSettings.testEnabled
            opacity: enabled ? 1 : 0.45
            symbol: CameraSettings.testBusy ? "hourglass" : "camera.fill"
            title: CameraSettings.testBusy ? qsTranslate("Lumora", "Capture en cours...")
                                           : qsTranslate("Lumora", "Prendre une photo de test")
            tint: AdminColor.primary
            fillOpacity: 1
            rowHeight: section.touch
            Layout.fillWidth: true
            onClicked: CameraSettings.takeTestPhoto()
        }

        ColumnLayout {
            objectName: "testResult"
            visible: CameraSettings.resultImage.length > 0
            spacing: 8
            Layout.fillWidth: true
            Text {
                text: qsTranslate("Lumora", "Dernière photo capturée :")
                color: "white"
                font.pixelSize: AdminTypography.cardTitle
                font.bold: true
            }
            Image {
                objectName: "testResultImage"
                source: CameraSettings.resultImage
                fillMode: Image.PreserveAspectFit
                asynchronous: false
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(400, implicitHeight > 0 ? width * implicitHeight / implicitWidth : 0)
            }
            Text {
                objectName: "testResultSize"
                text: CameraSettings.resultSize
                color: AdminColor.secondaryText
                font.pixelSize: AdminTypography.caption
            }
        }
    }
}
