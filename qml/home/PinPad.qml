import QtQuick
import Lumora

// A code pad drawn from its model: title, one dot per code position, twelve
// keys. The model checks the entry and decides what a match does.
Rectangle {
    id: pad
    required property var model
    width: 320
    implicitHeight: content.implicitHeight + 60
    radius: 14
    color: Tints.panel

    // Taps on the panel stay on the panel.
    TouchShield { anchors.fill: parent }

    Column {
        id: content
        anchors.centerIn: parent
        width: parent.width - 60
        spacing: 25

        Text {
            objectName: "pinPadTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: pad.model.title
            color: "white"
            font.pixelSize: 22
            font.bold: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 15
            bottomPadding: 10
            Repeater {
                model: pad.model.dotCount
                delegate: Rectangle {
                    required property int index
                    objectName: "pinDot" + index
                    width: 16
                    height: 16
                    radius: 8
                    color: index < pad.model.entryLength ? Tints.named(pad.model.dotColor) : Qt.rgba(0.56, 0.56, 0.58, 0.3)
                }
            }
        }
        // Kept in the column while hidden, so the keys never move under a finger.
        Text {
            objectName: "pinPadRefused"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("Lumora", "Code incorrect")
            color: Tints.named("red")
            font.pixelSize: 17
            font.bold: true
            opacity: pad.model.refused ? 1 : 0
        }
        Grid {
            id: keys
            width: parent.width
            columns: 3
            rowSpacing: 15
            columnSpacing: 10
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "X", "0", "⌫"]
                delegate: PinButton {
                    required property string modelData
                    objectName: "pinKey" + (modelData === "X" ? "Cancel" : modelData === "⌫" ? "Delete" : modelData)
                    width: (keys.width - 2 * keys.columnSpacing) / 3
                    text: modelData
                    color: modelData === "X" ? Tints.named(pad.model.cancelColor)
                                             : modelData === "⌫" ? Tints.orange : "white"
                    onTapped: {
                        if (modelData === "X")
                            pad.model.cancel()
                        else if (modelData === "⌫")
                            pad.model.deleteDigit()
                        else
                            pad.model.addDigit(modelData)
                    }
                }
            }
        }
    }
}
