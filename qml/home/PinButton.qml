import QtQuick

// One key of a code pad.
Item {
    id: key
    property string text
    property color color: "white"
    signal tapped()

    readonly property bool isWhite: Qt.colorEqual(color, "white")
    implicitHeight: 65

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 15
        color: key.isWhite ? Qt.rgba(1, 1, 1, 0.9) : Qt.rgba(key.color.r, key.color.g, key.color.b, 0.8)
        layer.enabled: true
        layer.effect: SoftShadow {
            color: Qt.rgba(0, 0, 0, 0.2)
            radius: 5
            verticalOffset: 3
        }
    }
    Text {
        anchors.centerIn: parent
        text: key.text
        color: key.isWhite ? "black" : "white"
        font.pixelSize: 28
        font.bold: true
    }
    TouchTap { onActivated: key.tapped() }
}
