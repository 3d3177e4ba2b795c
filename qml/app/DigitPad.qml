import QtQuick
import QtQuick.Controls

// The keys a whole number needs: the ten digits, ⌫ and Enter, and a minus
// sign where the value may fall below zero. Each key is a tap, nothing is held.
Rectangle {
    id: pad
    property real keyHeight: 64
    property bool withMinus: false
    signal keyTapped(int key, string text)

    readonly property real spacing: 6
    // Four columns of keys, no wider than a thumb's reach each.
    readonly property real keyWidth: Math.min((width - 5 * spacing) / 4, keyHeight * 2.6)
    height: 4 * keyHeight + 5 * spacing
    color: "black"

    component PadKey: AbstractButton {
        property int key
        property string label: text
        width: pad.keyWidth
        height: pad.keyHeight
        focusPolicy: Qt.NoFocus
        onClicked: pad.keyTapped(key, text)
        contentItem: Text {
            text: parent.label
            color: "white"
            font.pixelSize: Math.max(parent.height * 0.42, 22)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle { radius: 5; color: parent.pressed ? "#5d5b59" : "#35322f" }
    }

    Row {
        anchors.centerIn: parent
        spacing: pad.spacing
        Grid {
            columns: 3
            spacing: pad.spacing
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "0"]
                delegate: PadKey {
                    required property string modelData
                    objectName: "digitKey:" + modelData
                    // The minus keeps its place where it is not offered, so the digits never move.
                    opacity: modelData !== "-" || pad.withMinus ? 1 : 0
                    enabled: modelData !== "-" || pad.withMinus
                    text: modelData
                    label: modelData === "-" ? "−" : modelData
                    key: modelData === "-" ? Qt.Key_Minus : Qt.Key_0 + Number(modelData)
                }
            }
        }
        Column {
            spacing: pad.spacing
            PadKey {
                objectName: "digitKey:Backspace"
                height: 2 * pad.keyHeight + pad.spacing
                key: Qt.Key_Backspace
                label: "⌫"
            }
            PadKey {
                objectName: "digitKey:Enter"
                height: 2 * pad.keyHeight + pad.spacing
                key: Qt.Key_Return
                text: "\n"
                label: "↵"
            }
        }
    }
}
