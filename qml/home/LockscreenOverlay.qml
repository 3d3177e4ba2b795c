import QtQuick
import Lumora

// Closes the booth to guests: the event's logo or a lock, the operator's
// message, and the unlock button with its code pad. Nothing under it reacts.
Item {
    id: lock
    objectName: "lockscreenOverlay"

    Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.85) }
    // Stands for a frosted layer: what lies under the lock must not show.
    Rectangle { anchors.fill: parent; color: Qt.rgba(0.11, 0.11, 0.12, 0.85) }
    TouchShield { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 40

        Image {
            id: logo
            objectName: "lockscreenLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: status === Image.Ready
            source: Home.lockscreenLogo
            height: Math.min(180, parent.width * implicitHeight / Math.max(implicitWidth, 1))
            width: Math.min(parent.width, 180 * implicitWidth / Math.max(implicitHeight, 1))
            fillMode: Image.PreserveAspectFit
            cache: false
            layer.enabled: true
            layer.effect: SoftShadow { color: Qt.rgba(0, 0, 0, 0.5); radius: 15 }
        }
        SystemSymbol {
            objectName: "lockSymbol"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !logo.visible
            name: "lock.fill"
            font.pixelSize: 100
            color: Tints.red
            layer.enabled: true
            layer.effect: SoftShadow { color: Qt.rgba(1, 0.23, 0.19, 0.5); radius: 20; spread: 0.2 }
        }
        Text {
            objectName: "lockscreenMessage"
            width: parent.width
            leftPadding: 80
            rightPadding: 80
            text: Home.lockscreenMessage
            color: "white"
            font.pixelSize: 50
            font.weight: Font.Black
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item {
            width: parent.width
            height: unlock.height + 30
            Rectangle {
                id: unlock
                objectName: "unlockButton"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: unlockRow.implicitWidth + 80
                height: unlockRow.implicitHeight + 40
                radius: 30
                color: Qt.rgba(1, 1, 1, 0.15)
                border.color: Qt.rgba(1, 1, 1, 0.3)
                border.width: 1
                Row {
                    id: unlockRow
                    anchors.centerIn: parent
                    spacing: 15
                    SystemSymbol { name: "key.fill"; font.pixelSize: 24; color: "white" }
                    Text {
                        objectName: "unlockButtonText"
                        text: qsTranslate("Lumora", "Déverrouiller")
                        color: "white"
                        font.pixelSize: 24
                        font.bold: true
                    }
                }
                TouchTap { onActivated: Home.openLockscreenPad() }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: Home.showsLockscreenPad
        sourceComponent: Popover {
            panelY: unlock.mapToItem(lock, 0, unlock.height).y + 12
            onDismissed: Home.lockscreenPad.cancel()
            PinPad {
                objectName: "lockscreenPinPad"
                model: Home.lockscreenPad
            }
        }
    }
}
