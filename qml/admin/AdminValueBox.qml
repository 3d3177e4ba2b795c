import QtQuick
import Lumora

// A count in large digits on a box of its colour; with unlimitedAtZero, a
// zero reads "Illimité" in green.
Item {
    id: box
    property int value
    property bool unlimitedAtZero
    property color color: AdminColor.primary
    readonly property bool unlimited: unlimitedAtZero && value === 0
    readonly property color face: unlimited ? AdminColor.confirm : box.color

    implicitWidth: Math.max(96, label.implicitWidth + 32)
    implicitHeight: 56

    Rectangle {
        objectName: "valueBoxFace"
        anchors.fill: parent
        radius: 12
        color: Qt.rgba(box.face.r, box.face.g, box.face.b, box.unlimited ? 0.15 : 0.2)
        border.width: 1.5
        border.color: Qt.rgba(box.face.r, box.face.g, box.face.b, 0.5)
    }

    Text {
        id: label
        objectName: "valueBoxText"
        anchors.centerIn: parent
        text: box.unlimited ? qsTranslate("Lumora", "Illimité") : String(box.value)
        color: box.unlimited ? AdminColor.confirm : "white"
        font.pixelSize: box.unlimited ? 20 : AdminTypography.bigValue
        font.weight: Font.Black
    }
}
