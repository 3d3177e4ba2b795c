import QtQuick
import Qt5Compat.GraphicalEffects

// One letter key of the on-screen keyboard: a finger-sized tile with its
// capital letter, dimmed while pressed.
Item {
    id: key
    property string title
    signal tapped()

    width: 60
    height: 65

    Rectangle {
        id: face
        anchors.fill: parent
        radius: 12
        color: Qt.rgba(1, 1, 1, 0.2)
        opacity: press.pressed ? 0.6 : 1
        layer.enabled: true
        layer.effect: DropShadow {
            color: Qt.rgba(0, 0, 0, 0.3)
            radius: 3
            verticalOffset: 2
            transparentBorder: true
        }
        Text {
            objectName: "keyTitle"
            anchors.centerIn: parent
            text: key.title
            color: "white"
            font.pixelSize: 28
            font.weight: Font.Medium
        }
    }
    MouseArea {
        id: press
        anchors.fill: parent
        onClicked: key.tapped()
    }
}
