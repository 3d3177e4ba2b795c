import QtQuick
import Lumora

// The operator's direct way to the camera recovery scenarios: one button per
// scenario, or, while any run (whoever started it) is going on or showing its
// result, its progress.
Column {
    id: panel
    readonly property real touchMinimum: TouchSizes.minimum(Window.width, Window.height)
    spacing: 20

    Text {
        objectName: "recoveryPanelText"
        width: panel.width
        text: qsTranslate("Lumora", "Utilisez ces actions pour résoudre automatiquement les problèmes matériels ou logiciels rencontrés par la borne.")
        color: Tints.grey
        font.pixelSize: 16
        wrapMode: Text.WordWrap
    }

    Rectangle {
        objectName: "recoveryProgressBox"
        visible: Recovery.isRecovering
        width: panel.width
        height: progressColumn.implicitHeight + 32
        radius: 15
        color: Qt.rgba(0, 0.48, 1, 0.1)
        border.width: 1
        border.color: Qt.rgba(0, 0.48, 1, 0.3)

        Column {
            id: progressColumn
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 15

            Rectangle {
                objectName: "recoveryProgressBar"
                width: parent.width
                height: 8
                radius: 4
                color: Qt.rgba(1, 1, 1, 0.15)
                Rectangle {
                    objectName: "recoveryProgressFill"
                    height: parent.height
                    radius: parent.radius
                    color: Tints.blue
                    width: parent.width * Recovery.progress
                    Behavior on width {
                        NumberAnimation { duration: 500; easing.type: Easing.InOutQuad }
                    }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                BusyDot {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: Recovery.isRecovering
                }
                Text {
                    objectName: "recoveryProgressMessage"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, progressColumn.width - 26)
                    text: Recovery.currentMessage
                    color: Tints.blue
                    font.pixelSize: 16
                    font.weight: Font.Medium
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    Grid {
        id: grid
        objectName: "recoveryScenarioGrid"
        visible: !Recovery.isRecovering
        width: panel.width
        columns: 2
        rowSpacing: 15
        columnSpacing: 15
        verticalItemAlignment: Grid.AlignVCenter

        Repeater {
            model: Recovery.scenarios()
            delegate: Rectangle {
                id: button
                required property var modelData
                readonly property color tint: modelData.isFullRebootRequired ? Tints.red : Tints.orange
                objectName: "recoveryScenario:" + modelData.caseName
                width: (grid.width - grid.columnSpacing) / 2
                height: Math.max(panel.touchMinimum, label.contentHeight + 32)
                radius: 12
                color: Qt.rgba(tint.r, tint.g, tint.b, 0.1)
                border.width: 1
                border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.3)

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 16
                    spacing: 10
                    SystemSymbol {
                        id: symbol
                        anchors.verticalCenter: parent.verticalCenter
                        name: button.modelData.isFullRebootRequired ? "power" : "eye.trianglebadge.exclamationmark"
                        size: 20
                        color: button.tint
                    }
                    Text {
                        id: label
                        objectName: "recoveryScenarioTitle:" + button.modelData.caseName
                        anchors.verticalCenter: parent.verticalCenter
                        width: button.width - 32 - symbol.width - 10
                        text: button.modelData.displayName
                        color: button.tint
                        font.pixelSize: 17
                        font.weight: Font.DemiBold
                        wrapMode: Text.WordWrap
                    }
                }
                TouchTap { onActivated: Recovery.runScenario(button.modelData.caseName) }
            }
        }
    }
}
