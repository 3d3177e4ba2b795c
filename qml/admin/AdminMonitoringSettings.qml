import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// Remote monitoring for the whole booth: push alerts to the account's ntfy
// topic and the heartbeat that reveals a frozen booth.
ColumnLayout {
    id: section
    objectName: "monitoringSection"
    spacing: 16

    readonly property var config: MonitoringSettings.config
    readonly property bool monitoringOn: config.isEnabled === true
    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    Component.onCompleted: MonitoringSettings.open()
    Component.onDestruction: MonitoringSettings.close()

    component Caption: Text {
        color: AdminColor.secondaryText
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    component Divider: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Qt.rgba(1, 1, 1, 0.1)
    }
    component ConfigSwitch: AdminToggleRow {
        property string field
        objectName: "switch:" + field
        isOn: section.config[field] === true
        onToggledTo: on => MonitoringSettings.setSwitch(field, on)
    }

    AdminSectionCard {
        objectName: "ntfyCard"
        title: qsTranslate("Lumora", "Serveur ntfy")
        symbol: "bell.badge.fill"
        ConfigSwitch {
            field: "isEnabled"
            title: qsTranslate("Lumora", "Activer le monitoring à distance")
            tint: "#bf5af2"
        }
        Caption {
            text: qsTranslate("Lumora", "Recevez des alertes push sur Android via ntfy (sur votre propre serveur).")
        }
        ColumnLayout {
            visible: section.monitoringOn
            spacing: 12
            Layout.fillWidth: true
            Divider {}
            AdminReadOnlyRow {
                objectName: "serverRow"
                title: qsTranslate("Lumora", "URL du serveur")
                value: section.config.ntfyServerURL
            }
            AdminReadOnlyRow {
                objectName: "topicRow"
                title: qsTranslate("Lumora", "Topic")
                value: section.config.ntfyTopic
            }
            Caption {
                text: qsTranslate("Lumora", "Serveur et topic sont propres à votre compte et configurés automatiquement. Pour le QR code et les instructions d'abonnement, consultez le site web (Paramètres > Notifications).")
            }
            Divider {}
            RowLayout {
                spacing: 12
                Layout.fillWidth: true
                AdminConfirmationButton {
                    objectName: "testPushButton"
                    text: qsTranslate("Lumora", "Envoyer une notification test")
                    fill: "#bf5af2"
                    rowHeight: section.touch
                    enabled: MonitoringSettings.canSendTest
                    Layout.fillWidth: false
                    Layout.preferredWidth: 360
                    onClicked: MonitoringSettings.sendTest()
                }
                Text {
                    objectName: "testSentMark"
                    visible: MonitoringSettings.testSent
                    text: qsTranslate("Lumora", "✅ Envoyée !")
                    color: AdminColor.confirm
                    font.pixelSize: AdminTypography.label
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "testFailure"
                    visible: MonitoringSettings.testFailure.length > 0
                    text: MonitoringSettings.testFailure
                    color: AdminColor.destructive
                    font.pixelSize: AdminTypography.caption
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
        }
    }

    AdminSectionCard {
        objectName: "criticalAlertsCard"
        visible: section.monitoringOn
        title: qsTranslate("Lumora", "Alertes Critiques")
        symbol: "exclamationmark.triangle.fill"
        Caption {
            text: qsTranslate("Lumora", "Ces alertes sont envoyées automatiquement sans action de ta part.")
        }
        Divider {}
        ConfigSwitch {
            field: "alertOnCrash"
            title: qsTranslate("Lumora", "Crash / Redémarrage inattendu")
            tint: AdminColor.destructive
        }
        ConfigSwitch {
            field: "alertOnCameraDisconnect"
            title: qsTranslate("Lumora", "Déconnexion appareil photo Canon")
            tint: AdminColor.destructive
        }
        ConfigSwitch {
            field: "alertOnRecovery"
            title: qsTranslate("Lumora", "Événement de recovery caméra")
            tint: AdminColor.warning
        }
    }

    AdminSectionCard {
        objectName: "captureNotificationsCard"
        visible: section.monitoringOn
        title: qsTranslate("Lumora", "Notifications par Capture (optionnel)")
        symbol: "photo.badge.checkmark.fill"
        Caption {
            text: qsTranslate("Lumora", "Recevez une notification à chaque capture pour confirmer que tout fonctionne à distance.")
        }
        Divider {}
        Repeater {
            model: [
                { field: "notifyOnPhoto", title: qsTranslate("Lumora", "📸  Photo") },
                { field: "notifyOnGif", title: qsTranslate("Lumora", "🎞  GIF") },
                { field: "notifyOnBoomerang", title: qsTranslate("Lumora", "🔄  Boomerang") },
                { field: "notifyOnVideo", title: qsTranslate("Lumora", "🎬  Vidéo") },
                { field: "notifyOnGuestbook", title: qsTranslate("Lumora", "📖  Livre d'or") }
            ]
            delegate: ConfigSwitch {
                required property var modelData
                field: modelData.field
                title: modelData.title
                tint: "#0a84ff"
            }
        }
    }

    AdminSectionCard {
        objectName: "heartbeatCard"
        visible: section.monitoringOn
        title: qsTranslate("Lumora", "Heartbeat (Détection Freeze)")
        symbol: "heart.fill"
        ConfigSwitch {
            field: "heartbeatEnabled"
            title: qsTranslate("Lumora", "Activer le heartbeat vers Supabase")
            tint: AdminColor.confirm
        }
        Caption {
            text: qsTranslate("Lumora", "L'ordinateur envoie un signal à Supabase toutes les N minutes. La tâche planifiée du serveur de surveillance alerte si le signal devient trop vieux (freeze probable).")
        }
        ColumnLayout {
            visible: section.config.heartbeatEnabled === true
            spacing: 12
            Layout.fillWidth: true
            Divider {}
            AdminBigStepperRow {
                objectName: "intervalStepper"
                title: qsTranslate("Lumora", "Intervalle :")
                value: section.config.heartbeatIntervalMinutes
                from: 1
                to: 30
                unit: qsTranslate("Lumora", "min")
                color: AdminColor.confirm
                onMoved: value => MonitoringSettings.setHeartbeatInterval(value)
            }
            Caption {
                text: qsTranslate("Lumora", "La tâche planifiée du serveur de surveillance doit être configurée avec un seuil légèrement supérieur à cet intervalle.")
            }
        }
    }
}
