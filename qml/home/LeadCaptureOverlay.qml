import QtQuick
import Lumora

// The lead-capture gate: the event's title and subtitle and the QR code of the
// lead form, until the guest has sent it. Staff open it by hand with the code.
Item {
    id: gate
    objectName: "leadCaptureOverlay"

    Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.6) }
    Rectangle { anchors.fill: parent; color: Qt.rgba(0.11, 0.11, 0.12, 0.55) }
    // The dock under the gate takes no touch.
    TouchShield { anchors.fill: parent }

    Loader {
        x: card.x
        y: card.y
        width: card.width
        height: card.height
        active: gate.visible
        source: "LeadCardShadow.qml"
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: column.implicitWidth + 120
        height: column.implicitHeight + 120
        radius: 50
        color: Qt.rgba(0.17, 0.17, 0.18, 0.85)
        border.color: Qt.rgba(1, 1, 1, 0.2)
        border.width: 1.5

        Column {
            id: column
            anchors.centerIn: parent
            spacing: 35

            SystemSymbol {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "lock.shield.fill"
                font.pixelSize: 70
                color: Tints.blue
            }
            Text {
                objectName: "leadTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Home.leadTitle
                color: "white"
                font.pixelSize: 50
                font.weight: Font.Black
            }
            Text {
                objectName: "leadSubtitle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, 900)
                leftPadding: 60
                rightPadding: 60
                text: Home.leadSubtitle
                color: Tints.grey
                font.pixelSize: 22
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: Home.hasLeadQrCode
                width: 320
                height: 320
                radius: 25
                color: "white"
                MediaThumbnailView {
                    objectName: "leadQrCode"
                    anchors.fill: parent
                    anchors.margins: 20
                    crops: false
                    smooth: false
                    image: Home.leadQrImage
                }
            }
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 10
                spacing: 8
                Loader {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 28
                    height: 28
                    active: gate.visible
                    source: "LeadWaitIndicator.qml"
                }
                Text {
                    objectName: "leadWaiting"
                    text: qsTranslate("Lumora", "En attente de votre validation...")
                    color: Tints.grey
                    font.pixelSize: 13
                }
            }
            Text {
                id: manualUnlock
                objectName: "leadManualUnlock"
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 5
                text: qsTranslate("Lumora", "Débloquer manuellement")
                color: Qt.rgba(1, 1, 1, 0.2)
                font.pixelSize: 12
                font.weight: Font.Medium
                TouchTap { onActivated: Home.openBypassPad() }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: Home.showsBypassPad
        sourceComponent: Popover {
            panelY: manualUnlock.mapToItem(gate, 0, manualUnlock.height).y + 12
            onDismissed: Home.bypassPad.cancel()
            PinPad {
                objectName: "bypassPinPad"
                model: Home.bypassPad
            }
        }
    }
}
