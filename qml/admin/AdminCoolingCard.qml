import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The booth's inside temperature and the fans of its microcontroller:
// automatic, or forced to the speed on the slider once the finger lets go.
AdminSectionCard {
    id: card
    objectName: "coolingCard"
    title: qsTranslate("Lumora", "Refroidissement & Température")
    symbol: "thermometer.snowflake"
    signal feedback(string message)

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))
    readonly property var levelColors: ({
        waiting: "grey",
        normal: AdminColor.confirm,
        warm: AdminColor.warning,
        hot: AdminColor.destructive
    })

    Component.onCompleted: CoolingCard.reset()

    RowLayout {
        spacing: 12
        Layout.fillWidth: true
        Text {
            text: qsTranslate("Lumora", "Température interne :")
            color: "white"
            font.pixelSize: AdminTypography.label
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Text {
            objectName: "temperatureValue"
            text: CoolingCard.temperatureText
            color: card.levelColors[CoolingCard.temperatureLevel]
            font.pixelSize: CoolingCard.temperatureLevel === "waiting" ? AdminTypography.cardTitle
                                                                       : AdminTypography.bigValue
            font.bold: true
        }
    }
    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Qt.rgba(1, 1, 1, 0.2) }
    RowLayout {
        spacing: 12
        Layout.fillWidth: true
        Text {
            text: qsTranslate("Lumora", "Contrôle Ventilateurs :")
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.label
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        AdminToggleRow {
            objectName: "fanAutoSwitch"
            isOn: CoolingCard.isFanAuto
            tint: AdminColor.confirm
            enabled: CoolingCard.hasLink
            Layout.fillWidth: false
            Layout.preferredWidth: Math.max(card.touch, 64)
            onToggledTo: isOn => CoolingCard.setFanAuto(isOn)
        }
        Text {
            objectName: "fanModeText"
            text: CoolingCard.isFanAuto ? qsTranslate("Lumora", "AUTO") : qsTranslate("Lumora", "MANUEL")
            color: CoolingCard.isFanAuto ? AdminColor.confirm : AdminColor.warning
            font.pixelSize: AdminTypography.caption
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            Layout.preferredWidth: 72
        }
    }
    ColumnLayout {
        spacing: 5
        Layout.fillWidth: true
        RowLayout {
            Layout.fillWidth: true
            Text {
                text: qsTranslate("Lumora", "Vitesse forcée :")
                color: CoolingCard.isFanAuto ? AdminColor.secondaryText : "white"
                font.pixelSize: AdminTypography.label
                Layout.fillWidth: true
            }
            Text {
                objectName: "fanSpeedText"
                text: CoolingCard.speedText
                color: CoolingCard.isFanAuto ? AdminColor.secondaryText : "white"
                font.pixelSize: AdminTypography.label
                font.bold: true
            }
        }
        AdminSlider {
            id: speed
            objectName: "fanSpeedSlider"
            from: 0
            to: 100
            stepSize: 5
            snapMode: Slider.SnapAlways
            value: CoolingCard.manualFanSpeed
            enabled: CoolingCard.hasLink && !CoolingCard.isFanAuto
            implicitHeight: card.touch
            Layout.fillWidth: true
            onMoved: CoolingCard.moveSpeed(value)
            onPressedChanged: if (!pressed) CoolingCard.releaseSpeed()

            readonly property color accent: CoolingCard.isFanAuto ? "grey" : AdminColor.primary
            background: Rectangle {
                x: speed.leftPadding
                y: speed.topPadding + speed.availableHeight / 2 - height / 2
                width: speed.availableWidth
                height: 6
                radius: 3
                color: Qt.rgba(1, 1, 1, 0.18)
                Rectangle {
                    width: speed.visualPosition * parent.width
                    height: parent.height
                    radius: 3
                    color: speed.accent
                }
            }
            handle: Rectangle {
                x: speed.leftPadding + speed.visualPosition * (speed.availableWidth - width)
                y: speed.topPadding + speed.availableHeight / 2 - height / 2
                width: 30
                height: 30
                radius: 15
                color: speed.enabled ? "white" : "#8e8e93"
                border.color: speed.accent
                border.width: 2
            }
        }
    }
    Text {
        objectName: "noLinkNotice"
        visible: !CoolingCard.hasLink
        text: qsTranslate("Lumora", "Aucune liaison avec l'Arduino : les ventilateurs ne peuvent pas être commandés.")
        color: AdminColor.warning
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
