import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The media upload queue: network state and counts, a manual sync, and the
// queue job by job with its error, to drop a job or unblock them all.
ColumnLayout {
    id: section
    objectName: "cloudSettingsSection"
    spacing: 20

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    function toneColor(tone) {
        switch (tone) {
        case "confirm": return AdminColor.confirm
        case "warning": return AdminColor.warning
        case "destructive": return AdminColor.destructive
        default: return AdminColor.primary
        }
    }

    AdminSectionCard {
        objectName: "syncStatusCard"
        title: qsTranslate("Lumora", "Statut de Synchronisation")
        symbol: "icloud.and.arrow.up.fill"

        Rectangle {
            radius: 10
            color: Qt.rgba(1, 1, 1, 0.05)
            implicitHeight: tiles.implicitHeight + 30
            Layout.fillWidth: true
            GridLayout {
                id: tiles
                anchors.fill: parent
                anchors.margins: 15
                columns: Math.max(1, Math.min(4, Math.floor(width / 140)))
                rowSpacing: 20
                columnSpacing: 12

                ColumnLayout {
                    spacing: 6
                    Layout.fillWidth: true
                    Text {
                        text: qsTranslate("Lumora", "État réseau")
                        color: AdminColor.secondaryText
                        font.pixelSize: AdminTypography.caption
                    }
                    RowLayout {
                        spacing: 8
                        Rectangle {
                            objectName: "networkDot"
                            implicitWidth: 12
                            implicitHeight: 12
                            radius: 6
                            color: section.toneColor(CloudSettingsModel.networkTone)
                        }
                        Text {
                            objectName: "networkState"
                            text: CloudSettingsModel.networkText
                            color: "white"
                            font.pixelSize: AdminTypography.label
                            font.bold: true
                        }
                    }
                }
                Repeater {
                    model: [
                        { name: "waitingCount", caption: qsTranslate("Lumora", "Attente"),
                          value: CloudSettingsModel.waitingCount, tone: CloudSettingsModel.waitingTone },
                        { name: "blockedCount", caption: qsTranslate("Lumora", "Bloqués"),
                          value: CloudSettingsModel.blockedCount, tone: CloudSettingsModel.blockedTone },
                        { name: "eventUploadCount", caption: qsTranslate("Lumora", "Cloud (Event)"),
                          value: CloudSettingsModel.eventUploadCount, tone: "primary" }
                    ]
                    delegate: ColumnLayout {
                        required property var modelData
                        spacing: 6
                        Layout.fillWidth: true
                        Text {
                            text: modelData.caption
                            color: AdminColor.secondaryText
                            font.pixelSize: AdminTypography.caption
                        }
                        Text {
                            objectName: modelData.name
                            text: modelData.value
                            color: section.toneColor(modelData.tone)
                            font.pixelSize: 24
                            font.weight: Font.Black
                        }
                    }
                }
            }
        }

        Rectangle {
            color: Qt.rgba(1, 1, 1, 0.12)
            implicitHeight: 1
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            ColumnLayout {
                spacing: 5
                Layout.fillWidth: true
                Text {
                    text: qsTranslate("Lumora", "Forcer la synchronisation")
                    color: "white"
                    font.pixelSize: AdminTypography.label
                    font.bold: true
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Text {
                    text: qsTranslate("Lumora", "Cliquez ici si la connexion vient de revenir.")
                    color: AdminColor.secondaryText
                    font.pixelSize: AdminTypography.caption
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
            BusyIndicator {
                objectName: "syncSpinner"
                palette.dark: "white"
                visible: CloudSettingsModel.isSyncing
                running: visible
                implicitWidth: 32
                implicitHeight: 32
            }
            AdminHeaderButton {
                objectName: "syncButton"
                symbol: "arrow.triangle.2.circlepath"
                title: qsTranslate("Lumora", "Synchroniser")
                tint: AdminColor.primary
                fillOpacity: 1
                rowHeight: section.touch
                enabled: CloudSettingsModel.canSync
                opacity: enabled ? 1 : 0.4
                onClicked: CloudSettingsModel.sync()
            }
        }
    }

    AdminSectionCard {
        objectName: "queueCard"
        visible: CloudSettingsModel.queueSize > 0
        title: qsTranslate("Lumora", "Détail de la file d'attente (%1)").arg(CloudSettingsModel.queueSize)
        symbol: "list.bullet.rectangle.portrait.fill"

        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Repeater {
                model: [
                    { text: qsTranslate("Lumora", "Fichier"), width: -1 },
                    { text: qsTranslate("Lumora", "Statut"), width: 120 },
                    { text: qsTranslate("Lumora", "Erreur"), width: -1 },
                    { text: qsTranslate("Lumora", "Action"), width: 80 }
                ]
                delegate: Text {
                    required property var modelData
                    required property int index
                    text: modelData.text
                    color: AdminColor.secondaryText
                    font.pixelSize: AdminTypography.caption
                    font.bold: true
                    horizontalAlignment: index === 3 ? Text.AlignHCenter : Text.AlignLeft
                    Layout.fillWidth: modelData.width < 0
                    Layout.preferredWidth: modelData.width < 0 ? 100 : modelData.width
                }
            }
        }

        Repeater {
            model: CloudSettingsModel.jobs
            delegate: ColumnLayout {
                id: job
                required property string jobID
                required property string fileName
                required property string status
                required property string lastError
                required property int retryCount
                required property int index
                spacing: 8
                Layout.fillWidth: true
                Rectangle {
                    color: Qt.rgba(1, 1, 1, 0.12)
                    implicitHeight: 1
                    Layout.fillWidth: true
                }
                RowLayout {
                    objectName: "jobRow" + job.index
                    spacing: 10
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    Layout.rightMargin: 10
                    Text {
                        text: job.fileName
                        color: "white"
                        font.pixelSize: AdminTypography.caption
                        elide: Text.ElideMiddle
                        Layout.fillWidth: true
                        Layout.preferredWidth: 100
                    }
                    Text {
                        objectName: "jobStatus" + job.index
                        text: job.status === "failed" ? qsTranslate("Lumora", "Bloqué")
                                                      : qsTranslate("Lumora", "En cours (%1/3)").arg(job.retryCount)
                        color: job.status === "failed" ? AdminColor.destructive : AdminColor.warning
                        font.pixelSize: AdminTypography.caption
                        font.bold: job.status === "failed"
                        Layout.preferredWidth: 120
                    }
                    Text {
                        text: job.lastError.length > 0 ? job.lastError : "-"
                        color: AdminColor.secondaryText
                        font.pixelSize: AdminTypography.caption - 2
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        Layout.preferredWidth: 100
                    }
                    Item {
                        Layout.preferredWidth: Math.max(80, section.touch)
                        implicitHeight: section.touch
                        AdminIconButton {
                            objectName: "deleteJob" + job.index
                            anchors.centerIn: parent
                            symbol: "trash.fill"
                            color: AdminColor.destructive
                            size: section.touch
                            onClicked: CloudSettingsModel.deleteJob(job.jobID)
                        }
                    }
                }
            }
        }

        AdminHeaderButton {
            objectName: "retryBlockedButton"
            visible: CloudSettingsModel.blockedCount > 0
            symbol: "arrow.clockwise"
            title: qsTranslate("Lumora", "Réessayer tous les fichiers bloqués")
            tint: AdminColor.warning
            fillOpacity: 1
            rowHeight: section.touch
            Layout.topMargin: 10
            Layout.alignment: Qt.AlignHCenter
            onClicked: CloudSettingsModel.retryBlocked()
        }
    }
}
