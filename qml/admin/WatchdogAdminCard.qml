import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The watchdog that brings the booth back after a crash, a freeze or a kill:
// its state, install or removal, and where it writes its log.
AdminSectionCard {
    id: card
    objectName: "watchdogCard"
    title: qsTranslate("Lumora", "Redémarrage Automatique (Watchdog)")
    symbol: "arrow.clockwise.circle.fill"

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))
    readonly property color stateColor: WatchdogCard.isActive ? AdminColor.confirm
                                        : WatchdogCard.isInstalled ? AdminColor.warning : AdminColor.destructive

    Component.onCompleted: WatchdogCard.refresh()

    RowLayout {
        spacing: 10
        Layout.fillWidth: true
        Rectangle {
            objectName: "watchdogDot"
            width: 12
            height: 12
            radius: 6
            color: card.stateColor
        }
        Text {
            objectName: "watchdogStatus"
            text: WatchdogCard.statusText
            color: card.stateColor
            font.pixelSize: AdminTypography.label
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
    Text {
        text: qsTranslate("Lumora", "Si l'app freeze, crash ou est tuée par le système, le service utilisateur systemd la relance automatiquement : en quelques secondes après un crash, après 30 secondes sans signal en cas de freeze. Les arrêts planifiés (extinction, shutdown) ne déclenchent pas de redémarrage.")
        color: AdminColor.secondaryText
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Qt.rgba(1, 1, 1, 0.1)
    }
    RowLayout {
        spacing: 12
        Layout.fillWidth: true
        AdminConfirmationButton {
            objectName: "installWatchdogButton"
            visible: !WatchdogCard.isInstalled
            text: qsTranslate("Lumora", "Installer le Watchdog")
            fill: AdminColor.confirm
            rowHeight: card.touch
            Layout.fillWidth: false
            Layout.preferredWidth: 280
            onClicked: WatchdogCard.install()
        }
        AdminConfirmationButton {
            objectName: "uninstallWatchdogButton"
            visible: WatchdogCard.isInstalled
            text: qsTranslate("Lumora", "Désinstaller")
            fill: AdminColor.destructive
            rowHeight: card.touch
            Layout.fillWidth: false
            Layout.preferredWidth: 200
            onClicked: WatchdogCard.uninstall()
        }
        AdminIconButton {
            objectName: "refreshWatchdogButton"
            symbol: "arrow.triangle.2.circlepath"
            color: "white"
            size: card.touch
            onClicked: WatchdogCard.refresh()
        }
    }
    Text {
        objectName: "watchdogError"
        visible: WatchdogCard.showError && WatchdogCard.installError.length > 0
        text: qsTranslate("Lumora", "❌ Erreur : %1").arg(WatchdogCard.installError)
        color: AdminColor.destructive
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    ColumnLayout {
        visible: WatchdogCard.isInstalled
        spacing: 12
        Layout.fillWidth: true
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Qt.rgba(1, 1, 1, 0.1)
        }
        RowLayout {
            spacing: 6
            SystemSymbol {
                name: "doc.text.fill"
                size: 14
                color: AdminColor.secondaryText
            }
            Text {
                objectName: "watchdogLog"
                text: WatchdogCard.logLine
                color: AdminColor.secondaryText
                font.family: "monospace"
                font.pixelSize: 11
                wrapMode: Text.WrapAnywhere
                Layout.fillWidth: true
            }
        }
    }

    AdminConfirmation {
        objectName: "watchdogErrorAlert"
        shown: WatchdogCard.showError
        title: qsTranslate("Lumora", "Erreur d'installation")
        message: WatchdogCard.installError
        confirmText: qsTranslate("Lumora", "OK")
        onCancelled: WatchdogCard.dismissError()
        onConfirmed: WatchdogCard.dismissError()
    }
}
