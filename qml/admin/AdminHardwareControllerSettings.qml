import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The booth's microcontroller (camera power by servo, fans, LEDs) and the
// event's cooling pauses.
ColumnLayout {
    id: section
    objectName: "hardwareControllerSection"
    spacing: 16

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    component Caption: Text {
        color: AdminColor.secondaryText
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    component Heading: Text {
        color: "white"
        font.pixelSize: AdminTypography.cardTitle
        font.bold: true
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    component Divider: Rectangle {
        color: Qt.rgba(1, 1, 1, 0.12)
        implicitHeight: 1
        Layout.fillWidth: true
    }
    // A two-way choice shown as two adjoining buttons, the chosen one lit.
    component Segments: RowLayout {
        id: segments
        property var options: []
        property string currentValue
        signal chosen(string value)
        readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))
        spacing: 6
        Layout.fillWidth: true
        Repeater {
            model: segments.options
            delegate: AdminPressableButtonStyle {
                id: segment
                required property var modelData
                readonly property bool chosen: segments.currentValue === modelData.value
                objectName: "segment:" + modelData.value
                implicitHeight: segments.touch
                Layout.fillWidth: true
                contentItem: Rectangle {
                    radius: 10
                    color: segment.chosen ? AdminColor.primary : Qt.rgba(1, 1, 1, 0.08)
                    Text {
                        anchors.fill: parent
                        anchors.margins: 6
                        text: segment.modelData.text
                        color: "white"
                        font.pixelSize: AdminTypography.label
                        font.bold: segment.chosen
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.Wrap
                    }
                }
                onClicked: segments.chosen(modelData.value)
            }
        }
    }

    AdminSectionCard {
        objectName: "arduinoCard"
        title: qsTranslate("Lumora", "Contrôleur Matériel (Arduino)")
        symbol: "powerplug.fill"

        AdminToggleRow {
            objectName: "arduinoPowerToggle"
            title: qsTranslate("Lumora", "Activer la connexion Arduino")
            isOn: HardwareControllerSettings.enableArduinoPower
            tint: AdminColor.primary
            Layout.fillWidth: true
            onToggledTo: isOn => HardwareControllerSettings.setEnableArduinoPower(isOn)
        }
        Caption { text: qsTranslate("Lumora", "Permet le contrôle de l'alimentation, des ventilateurs et des LED externes.") }

        ColumnLayout {
            objectName: "portRow"
            visible: HardwareControllerSettings.enableArduinoPower
            spacing: 12
            Layout.fillWidth: true
            // Each time the row appears, the devices plugged in now.
            onVisibleChanged: if (visible) HardwareControllerSettings.refreshUSBPorts()
            Component.onCompleted: if (visible) HardwareControllerSettings.refreshUSBPorts()
            Divider {}
            Flow {
                spacing: 12
                Layout.fillWidth: true
                Text {
                    text: qsTranslate("Lumora", "Device USB :")
                    color: "white"
                    font.pixelSize: AdminTypography.label
                    height: section.touch
                    verticalAlignment: Text.AlignVCenter
                }
                AdminPicker {
                    objectName: "portPicker"
                    options: HardwareControllerSettings.portOptions
                    selectedValue: HardwareControllerSettings.arduinoPort
                    width: 280
                    onChosen: value => HardwareControllerSettings.choosePort(value)
                }
                AdminIconButton {
                    objectName: "portRefreshButton"
                    symbol: "arrow.triangle.2.circlepath"
                    color: AdminColor.primary
                    size: section.touch
                    onClicked: HardwareControllerSettings.refreshUSBPorts()
                }
                AdminHeaderButton {
                    objectName: "portConnectButton"
                    symbol: "powerplug.fill"
                    title: qsTranslate("Lumora", "Connecter")
                    enabled: HardwareControllerSettings.canConnect
                    opacity: enabled ? 1 : 0.45
                    tint: AdminColor.primary
                    fillOpacity: 1
                    rowHeight: section.touch
                    onClicked: HardwareControllerSettings.connectPort()
                }
            }
        }
    }

    AdminSectionCard {
        objectName: "servoCard"
        visible: HardwareControllerSettings.enableArduinoPower
        title: qsTranslate("Lumora", "Calibration du Servomoteur")
        symbol: "gearshape.2.fill"
        subtitle: qsTranslate("Lumora", "Réglage initial uniquement -- inutile au quotidien")

        AdminAdvancedDisclosure {
            objectName: "servoDisclosure"
            title: qsTranslate("Lumora", "Ajuster les angles du moteur")
            Layout.fillWidth: true

            ColumnLayout {
                spacing: 12
                Caption { text: qsTranslate("Lumora", "Ajustez les angles du moteur en temps réel. Le moteur reste endormi au démarrage et attend vos ordres.") }
                Repeater {
                    // The three poses: their title, test button and angles (rows of servoAngles).
                    model: [
                        { title: qsTranslate("Lumora", "Position OFF (2 temps)"), test: qsTranslate("Lumora", "Tester OFF"),
                          name: "testOffButton", first: 0, count: 2 },
                        { title: qsTranslate("Lumora", "Position ON (3 temps)"), test: qsTranslate("Lumora", "Tester ON"),
                          name: "testOnButton", first: 2, count: 3 },
                        { title: qsTranslate("Lumora", "Position VIDEO (1 temps)"), test: qsTranslate("Lumora", "Tester VIDÉO"),
                          name: "testVideoButton", first: 5, count: 1 }
                    ]
                    delegate: ColumnLayout {
                        id: pose
                        required property var modelData
                        required property int index
                        spacing: 8
                        Layout.fillWidth: true
                        Divider {}
                        RowLayout {
                            Layout.fillWidth: true
                            Heading { text: pose.modelData.title }
                            AdminHeaderButton {
                                objectName: pose.modelData.name
                                symbol: "play.fill"
                                title: pose.modelData.test
                                tint: AdminColor.primary
                                fillOpacity: 0.25
                                rowHeight: section.touch
                                onClicked: {
                                    if (pose.index === 0) HardwareControllerSettings.testOff()
                                    else if (pose.index === 1) HardwareControllerSettings.testOn()
                                    else HardwareControllerSettings.testVideo()
                                }
                            }
                        }
                        Repeater {
                            model: HardwareControllerSettings.servoAngles.slice(pose.modelData.first,
                                                                                pose.modelData.first + pose.modelData.count)
                            delegate: AdminBigStepperRow {
                                required property var modelData
                                objectName: "angle:" + modelData.key
                                title: modelData.label
                                value: modelData.value
                                from: 0
                                to: 180
                                unit: "°"
                                color: AdminColor.primary
                                Layout.fillWidth: true
                                onMoved: value => HardwareControllerSettings.setServoAngle(modelData.key, value)
                            }
                        }
                    }
                }
            }
        }
    }

    AdminSectionCard {
        objectName: "coolingCard"
        title: qsTranslate("Lumora", "Refroidissement Capteur")
        symbol: "thermometer.snowflake"

        AdminToggleRow {
            objectName: "autoPauseToggle"
            title: qsTranslate("Lumora", "Activer les pauses automatiques (Anti-surchauffe)")
            isOn: HardwareControllerSettings.enableAutoPause
            tint: AdminColor.primary
            Layout.fillWidth: true
            onToggledTo: isOn => HardwareControllerSettings.setEnableAutoPause(isOn)
        }
        Caption { text: qsTranslate("Lumora", "Bloque l'écran pour laisser le capteur refroidir lors des longs événements.") }

        ColumnLayout {
            objectName: "pauseSettings"
            visible: HardwareControllerSettings.enableAutoPause
            spacing: 12
            Layout.fillWidth: true
            Divider {}
            Heading { text: qsTranslate("Lumora", "Méthode de refroidissement :") }
            Segments {
                objectName: "coolingMethodChoice"
                options: [{ value: "mirror", text: qsTranslate("Lumora", "Miroir Canon Uniquement") },
                          { value: "arduino", text: qsTranslate("Lumora", "Miroir + Arduino (Alim & Ventilos)") }]
                currentValue: HardwareControllerSettings.coolingMethod
                onChosen: value => HardwareControllerSettings.setCoolingMethod(value)
            }
            Caption {
                objectName: "arduinoWarning"
                visible: HardwareControllerSettings.showsArduinoWarning
                text: qsTranslate("Lumora", "⚠️ Attention : Activez la connexion Arduino dans l'onglet Contrôleur Matériel pour utiliser ce mode.")
                color: AdminColor.warning
            }
            Divider {}
            Segments {
                objectName: "pauseModeChoice"
                options: [{ value: "interval", text: qsTranslate("Lumora", "Intervalles réguliers") },
                          { value: "scheduled", text: qsTranslate("Lumora", "Heures fixes") }]
                currentValue: HardwareControllerSettings.scheduledMode ? "scheduled" : "interval"
                onChosen: value => HardwareControllerSettings.setScheduledMode(value === "scheduled")
            }
            GridLayout {
                objectName: "intervalSettings"
                visible: !HardwareControllerSettings.scheduledMode
                columns: section.width > 700 ? 2 : 1
                columnSpacing: 16
                Layout.fillWidth: true
                AdminBigStepperRow {
                    objectName: "pauseIntervalStepper"
                    title: qsTranslate("Lumora", "Fréquence :")
                    value: HardwareControllerSettings.pauseIntervalMinutes
                    from: 1
                    to: 300
                    unit: qsTranslate("Lumora", "min")
                    color: AdminColor.primary
                    Layout.fillWidth: true
                    onMoved: value => HardwareControllerSettings.setPauseIntervalMinutes(value)
                }
                AdminBigStepperRow {
                    objectName: "pauseDurationStepper"
                    title: qsTranslate("Lumora", "Durée :")
                    value: HardwareControllerSettings.pauseDurationMinutes
                    from: 1
                    to: 30
                    unit: qsTranslate("Lumora", "min")
                    color: AdminColor.primary
                    Layout.fillWidth: true
                    onMoved: value => HardwareControllerSettings.setPauseDurationMinutes(value)
                }
            }
            ColumnLayout {
                objectName: "scheduledSettings"
                visible: HardwareControllerSettings.scheduledMode
                spacing: 10
                Layout.fillWidth: true
                Heading { text: qsTranslate("Lumora", "Pauses programmées :") }
                Repeater {
                    model: HardwareControllerSettings.scheduledPauses
                    delegate: Flow {
                        id: pauseRow
                        required property var modelData
                        required property int index
                        objectName: "scheduledPause" + index
                        spacing: 12
                        Layout.fillWidth: true
                        Text {
                            text: qsTranslate("Lumora", "À")
                            color: "white"
                            font.pixelSize: AdminTypography.label
                            height: section.touch
                            verticalAlignment: Text.AlignVCenter
                        }
                        AdminTimePicker {
                            hour: pauseRow.modelData.hour
                            minute: pauseRow.modelData.minute
                            onPicked: (hour, minute) => HardwareControllerSettings.setScheduledPauseTime(pauseRow.modelData.id, hour, minute)
                        }
                        Text {
                            text: qsTranslate("Lumora", "pendant")
                            color: "white"
                            font.pixelSize: AdminTypography.label
                            height: section.touch
                            verticalAlignment: Text.AlignVCenter
                        }
                        AdminBigStepperRow {
                            title: ""
                            value: pauseRow.modelData.durationMinutes
                            from: 1
                            to: 60
                            unit: qsTranslate("Lumora", "min")
                            color: AdminColor.primary
                            width: 320
                            onMoved: value => HardwareControllerSettings.setScheduledPauseDuration(pauseRow.modelData.id, value)
                        }
                        AdminIconButton {
                            objectName: "deletePause" + pauseRow.index
                            symbol: "trash.fill"
                            color: AdminColor.destructive
                            size: Math.max(36, section.touch)
                            onClicked: HardwareControllerSettings.deleteScheduledPause(pauseRow.modelData.id)
                        }
                    }
                }
                AdminPressableButtonStyle {
                    objectName: "addPauseButton"
                    implicitHeight: section.touch
                    contentItem: Rectangle {
                        implicitWidth: children[0].implicitWidth + 32
                        radius: 10
                        color: Qt.rgba(AdminColor.primary.r, AdminColor.primary.g, AdminColor.primary.b, 0.15)
                        RowLayout {
                            anchors.centerIn: parent
                            spacing: 8
                            SystemSymbol { name: "plus.circle.fill"; size: 24; color: AdminColor.primary }
                            Text {
                                text: qsTranslate("Lumora", "Ajouter une pause horaire")
                                color: AdminColor.primary
                                font.pixelSize: AdminTypography.label
                                font.bold: true
                            }
                        }
                    }
                    onClicked: HardwareControllerSettings.addScheduledPause()
                }
            }
        }
    }
}
