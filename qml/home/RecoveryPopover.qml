import QtQuick
import Lumora

// The recovery popover's content: the recovery code pad while the event's code
// is still to be typed, then the list of actions.
Item {
    id: popover
    required property var menu
    implicitWidth: 320
    implicitHeight: menu.showsPad ? padLoader.implicitHeight : list.implicitHeight

    Loader {
        id: padLoader
        active: popover.menu.showsPad
        sourceComponent: PinPad {
            objectName: "recoveryPinPad"
            model: popover.menu.pad
        }
    }

    Rectangle {
        id: list
        objectName: "recoveryActionMenu"
        visible: !popover.menu.showsPad
        width: 320
        implicitHeight: actions.implicitHeight + 50
        height: implicitHeight
        radius: 14
        color: Tints.panel
        TouchShield { anchors.fill: parent }

        Column {
            id: actions
            x: 25
            y: 25
            width: parent.width - 50
            spacing: 15

            Text {
                objectName: "recoveryHeading"
                bottomPadding: 5
                text: qsTranslate("Lumora", "Résolution des problèmes")
                color: "white"
                font.pixelSize: 17
                font.bold: true
            }
            Repeater {
                model: popover.menu.actions
                delegate: Rectangle {
                    id: row
                    required property var modelData
                    objectName: "recoveryAction:" + modelData.id
                    width: actions.width
                    height: label.implicitHeight + 24
                    radius: 8
                    color: Qt.rgba(1, 1, 1, 0.1)
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 15
                        spacing: 8
                        SystemSymbol {
                            name: row.modelData.icon
                            font.pixelSize: 18
                            color: Tints.named(row.modelData.tint)
                        }
                        Text {
                            id: label
                            objectName: "recoveryActionTitle:" + row.modelData.id
                            width: actions.width - 60
                            text: row.modelData.title
                            color: "white"
                            font.pixelSize: 15
                            wrapMode: Text.WordWrap
                        }
                    }
                    TouchTap { onActivated: popover.menu.runAction(row.modelData.id) }
                }
            }
            Text {
                objectName: "recoveryCancel"
                width: actions.width
                topPadding: 10
                text: qsTranslate("Lumora", "Annuler")
                color: Tints.grey
                font.pixelSize: 15
                horizontalAlignment: Text.AlignHCenter
                TouchTap { onActivated: popover.menu.close() }
            }
        }
    }
}
