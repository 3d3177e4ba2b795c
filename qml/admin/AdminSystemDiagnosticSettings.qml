import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The operator's health dashboard and workshop: live load, free space, cloud,
// camera and printers, test shots and pages, the end-of-day shutdown, the
// watchdog, the maintenance actions and, with the hardware controller, the
// cooling and the recovery centre. Every action answers in the one
// "Information Système" alert.
ColumnLayout {
    id: section
    objectName: "diagnosticsSection"
    spacing: 20

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    // The cards of the maintenance actions report through here too.
    function triggerPopup(message) {
        Diagnostics.triggerPopup(message)
    }

    Component.onCompleted: Diagnostics.open()
    Component.onDestruction: Diagnostics.close()

    component Caption: Text {
        color: AdminColor.secondaryText
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    component Divider: Rectangle {
        property real strength: 0.1
        Layout.fillWidth: true
        implicitHeight: 1
        color: Qt.rgba(1, 1, 1, strength)
    }
    component LoadBar: Rectangle {
        property real fraction
        property color tint
        Layout.fillWidth: true
        implicitHeight: 8
        radius: 4
        color: Qt.rgba(1, 1, 1, 0.15)
        Rectangle {
            height: parent.height
            radius: parent.radius
            width: parent.width * Math.max(0, Math.min(1, parent.fraction))
            color: parent.tint
        }
    }
    component Figure: Text {
        font.pixelSize: AdminTypography.bigValue
        font.bold: true
        horizontalAlignment: Text.AlignRight
    }

    Popup {
        id: alert
        objectName: "systemInfoAlert"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(520, (parent ? parent.width : 520) - 40)
        modal: true
        closePolicy: Popup.CloseOnEscape
        padding: 24
        Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
        readonly property bool shown: Diagnostics.showAlert
        onShownChanged: shown ? open() : close()
        Component.onCompleted: if (shown) open()
        onClosed: Diagnostics.dismissAlert()

        background: Rectangle {
            radius: 16
            color: "#2a2a34"
            border.color: Qt.rgba(1, 1, 1, 0.15)
        }

        contentItem: ColumnLayout {
            spacing: 16
            Text {
                text: qsTranslate("Lumora", "Information Système")
                color: "white"
                font.pixelSize: AdminTypography.cardTitle
                font.bold: true
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Text {
                objectName: "systemInfoMessage"
                text: Diagnostics.alertMessage
                color: AdminColor.secondaryText
                font.pixelSize: AdminTypography.label
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            AdminConfirmationButton {
                objectName: "systemInfoOk"
                text: qsTranslate("Lumora", "OK")
                fill: AdminColor.primary
                rowHeight: section.touch
                onClicked: Diagnostics.dismissAlert()
            }
        }
    }

    AdminSectionCard {
        objectName: "performanceCard"
        title: qsTranslate("Lumora", "Performances de l'ordinateur")
        symbol: "gauge.with.dots.needle.bottom.100percent"

        Caption {
            objectName: "processorTitle"
            text: Diagnostics.processorTitle
        }
        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            LoadBar {
                objectName: "cpuBar"
                fraction: Diagnostics.cpuUsage / 100
                tint: Diagnostics.cpuHigh ? AdminColor.destructive : AdminColor.primary
            }
            // As wide as the widest reading, so the bar ends where any figure begins.
            TextMetrics {
                id: widestCpu
                font.pixelSize: AdminTypography.bigValue
                font.bold: true
                text: "100.0 %"
            }
            Figure {
                objectName: "cpuValue"
                text: Diagnostics.cpuText
                color: Diagnostics.cpuHigh ? AdminColor.destructive : "white"
                Layout.preferredWidth: Math.max(implicitWidth, Math.ceil(widestCpu.advanceWidth))
            }
        }
        Divider { strength: 0.2 }
        Caption {
            text: qsTranslate("Lumora", "Mémoire Vive (RAM)")
        }
        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            LoadBar {
                objectName: "ramBar"
                fraction: Diagnostics.ramRatio
                tint: Diagnostics.ramHigh ? AdminColor.destructive : AdminColor.confirm
            }
            Figure {
                objectName: "ramValue"
                text: Diagnostics.ramText
                color: Diagnostics.ramHigh ? AdminColor.destructive : "white"
            }
        }
    }

    AdminSectionCard {
        objectName: "systemCloudCard"
        title: qsTranslate("Lumora", "Système & Cloud")
        symbol: "network"

        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Component.onCompleted: Diagnostics.calculateDiskSpace()
            Text {
                text: qsTranslate("Lumora", "Disque Dur libre:")
                color: AdminColor.secondaryText
                font.pixelSize: AdminTypography.label
                Layout.fillWidth: true
            }
            Text {
                objectName: "freeDiskSpace"
                text: Diagnostics.freeDiskSpace
                color: Diagnostics.isLowDiskSpace ? AdminColor.destructive : AdminColor.confirm
                font.pixelSize: AdminTypography.cardTitle
                font.bold: true
            }
        }
        DiagnosticRow {
            objectName: "cloudRow"
            icon: "wifi"
            title: qsTranslate("Lumora", "Serveur Cloud")
            value: Diagnostics.cloudWithoutAccount ? qsTranslate("Lumora", "Sans compte (mode invité)")
                 : !Diagnostics.cloudOnline ? qsTranslate("Lumora", "Hors ligne")
                 : Diagnostics.cloudSessionEnded ? qsTranslate("Lumora", "Session terminée : reconnexion requise")
                 : qsTranslate("Lumora", "En ligne")
            statusColor: Diagnostics.cloudWithoutAccount ? AdminColor.secondaryText
                       : Diagnostics.cloudOnline && !Diagnostics.cloudSessionEnded ? AdminColor.confirm
                       : AdminColor.destructive
        }
    }

    AdminSectionCard {
        objectName: "hardwareCard"
        title: qsTranslate("Lumora", "Matériel")
        symbol: "cpu"

        DiagnosticRow {
            objectName: "cameraRow"
            icon: "camera.fill"
            title: qsTranslate("Lumora", "Appareil")
            value: Diagnostics.cameraValue
            statusColor: Diagnostics.cameraReady ? AdminColor.confirm : AdminColor.destructive
        }
        Repeater {
            model: Diagnostics.printerRows
            delegate: DiagnosticRow {
                required property var modelData
                objectName: "printerRow:" + modelData.key
                icon: modelData.icon
                title: modelData.title
                value: modelData.value
                statusColor: modelData.configured ? AdminColor.confirm : AdminColor.secondaryText
            }
        }
    }

    AdminSectionCard {
        objectName: "testToolsCard"
        title: qsTranslate("Lumora", "Outils de Test")
        symbol: "checkmark.seal.fill"

        GridLayout {
            columns: 2
            columnSpacing: 15
            rowSpacing: 15
            Layout.fillWidth: true
            DiagnosticButton {
                objectName: "testPhotoTile"
                icon: "camera.viewfinder"
                title: qsTranslate("Lumora", "Test Photo")
                color: AdminColor.primary
                Layout.preferredWidth: 1
                onTapped: Diagnostics.testPhoto()
            }
            Repeater {
                model: Diagnostics.printerRows
                delegate: DiagnosticButton {
                    required property var modelData
                    objectName: "testPageTile:" + modelData.key
                    icon: modelData.key === "5x15" ? "scissors" : "printer"
                    title: modelData.key === "5x15" ? qsTranslate("Lumora", "Page 5x15")
                                                    : qsTranslate("Lumora", "Page 10x15")
                    color: AdminColor.primary
                    enabled: modelData.configured
                    Layout.preferredWidth: 1
                    onTapped: Diagnostics.testPrint(modelData.key)
                }
            }
        }
    }

    AdminSectionCard {
        objectName: "scheduledShutdownCard"
        title: qsTranslate("Lumora", "Extinction Programmée")
        symbol: "timer"

        AdminToggleRow {
            objectName: "scheduledShutdownSwitch"
            title: qsTranslate("Lumora", "Activer l'extinction automatique")
            isOn: Diagnostics.enableScheduledShutdown
            tint: AdminColor.destructive
            onToggledTo: on => Diagnostics.setEnableScheduledShutdown(on)
        }
        Caption {
            text: qsTranslate("Lumora", "Coupera l'alimentation de l'appareil photo via l'Arduino, puis éteindra l'ordinateur complètement.")
        }
        ColumnLayout {
            objectName: "shutdownTimeRow"
            visible: Diagnostics.enableScheduledShutdown
            spacing: 10
            Layout.fillWidth: true
            Divider {}
            RowLayout {
                spacing: 12
                Layout.fillWidth: true
                Text {
                    text: qsTranslate("Lumora", "Heure d'extinction :")
                    color: "white"
                    font.pixelSize: AdminTypography.label
                    Layout.fillWidth: true
                }
                AdminTimePicker {
                    objectName: "shutdownTimePicker"
                    hour: Diagnostics.shutdownHour
                    minute: Diagnostics.shutdownMinute
                    onPicked: (hour, minute) => Diagnostics.setScheduledShutdownTime(hour, minute)
                }
            }
        }
    }

    AdminCoolingCard {
        visible: Diagnostics.showsControllerCards
        Layout.fillWidth: true
        onFeedback: message => section.triggerPopup(message)
    }

    WatchdogAdminCard {}

    AdminSectionCard {
        objectName: "recoveryCentreCard"
        visible: Diagnostics.showsControllerCards
        title: qsTranslate("Lumora", "Centre de Récupération")
        symbol: "cross.case.fill"

        RecoveryAdminPanel {
            objectName: "recoveryAdminPanel"
            Layout.fillWidth: true
            // A layout passes over an item of no size, and a column places
            // nothing of no width: one pixel lets the two find each other.
            Layout.minimumHeight: 1
        }
    }

    AdminManualActionsCard {
        Layout.fillWidth: true
        onFeedback: message => section.triggerPopup(message)
    }
}
