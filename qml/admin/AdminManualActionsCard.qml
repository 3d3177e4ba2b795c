import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// One-tap maintenance commands, then the actions that stop the kiosk, each
// asked for twice. What a command did comes back through `feedback`.
AdminSectionCard {
    id: card
    objectName: "manualActionsCard"
    title: qsTranslate("Lumora", "Actions Manuelles Avancées")
    symbol: "wrench.and.screwdriver.fill"
    signal feedback(string message)

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))
    // Columns of at least 120 pixels across the card's inside.
    readonly property int columns: Math.max(1, Math.floor((width - 40 + 15) / (Math.max(120, touch) + 15)))
    readonly property var tints: ({
        blue: AdminColor.primary,
        cyan: "#64d2ff",
        orange: AdminColor.warning,
        green: AdminColor.confirm,
        grey: "#8e8e93"
    })

    Connections {
        target: ManualActionsCard
        function onFeedback(message) { card.feedback(message) }
    }

    GridLayout {
        objectName: "maintenanceGrid"
        columns: card.columns
        columnSpacing: 15
        rowSpacing: 15
        Layout.fillWidth: true
        Repeater {
            model: ManualActionsCard.tiles
            delegate: DiagnosticButton {
                required property var modelData
                objectName: "tile:" + modelData.key
                icon: modelData.icon
                title: modelData.title
                color: card.tints[modelData.tint]
                Layout.fillWidth: true
                Layout.preferredWidth: 120
                onTapped: ManualActionsCard.runTile(modelData.key)
            }
        }
    }
    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Qt.rgba(1, 1, 1, 0.1) }
    ColumnLayout {
        spacing: 12
        Layout.fillWidth: true
        RowLayout {
            spacing: 8
            SystemSymbol {
                name: "exclamationmark.triangle.fill"
                size: 20
                color: AdminColor.destructive
            }
            Text {
                text: qsTranslate("Lumora", "Zone sensible")
                color: AdminColor.destructive
                font.pixelSize: AdminTypography.cardTitle
                font.bold: true
            }
        }
        Text {
            text: qsTranslate("Lumora", "Ces actions interrompent immédiatement la session en cours.")
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.caption
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        GridLayout {
            columns: Math.min(3, card.columns)
            columnSpacing: 15
            rowSpacing: 15
            Layout.fillWidth: true
            AdminDestructiveActionButton {
                objectName: "relaunchApp"
                title: qsTranslate("Lumora", "Relancer App")
                symbol: "arrow.counterclockwise"
                confirmMessage: qsTranslate("Lumora", "L'application va se fermer et relancer immédiatement -- toute capture en cours sera perdue.")
                Layout.preferredWidth: 120
                onConfirmed: ManualActionsCard.restartApplication()
            }
            AdminDestructiveActionButton {
                objectName: "rebootComputer"
                title: qsTranslate("Lumora", "Redémarrer l'ordinateur")
                symbol: "power.circle.fill"
                confirmMessage: qsTranslate("Lumora", "L'ordinateur va redémarrer immédiatement -- le kiosque sera hors service le temps du redémarrage.")
                Layout.preferredWidth: 120
                onConfirmed: ManualActionsCard.rebootSystem()
            }
            AdminDestructiveActionButton {
                objectName: "powerOffComputer"
                title: qsTranslate("Lumora", "Éteindre l'ordinateur")
                symbol: "power"
                confirmMessage: qsTranslate("Lumora", "L'ordinateur va s'éteindre immédiatement -- il faudra le rallumer manuellement.")
                Layout.preferredWidth: 120
                onConfirmed: ManualActionsCard.shutDownSystem()
            }
        }
    }
}
