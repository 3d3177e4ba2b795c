import QtQuick
import Lumora

// A number in a framed box; zero reads "Illimité" in green where zero means
// no limit.
Rectangle {
    id: box
    property int value
    property bool unlimitedAtZero: false
    property color tint: AdminColor.primary
    readonly property bool unlimited: unlimitedAtZero && value === 0
    readonly property color face: unlimited ? AdminColor.confirm : box.tint

    implicitWidth: Math.max(96, label.implicitWidth + 28)
    implicitHeight: 56
    radius: 12
    border.width: 1.5
    border.color: Qt.rgba(face.r, face.g, face.b, 0.5)
    color: Qt.rgba(face.r, face.g, face.b, unlimited ? 0.15 : 0.2)

    Text {
        id: label
        objectName: "valueText"
        anchors.centerIn: parent
        // Plain digits: a count is never grouped.
        text: box.unlimited ? qsTranslate("Lumora", "Illimité") : String(box.value)
        color: box.unlimited ? AdminColor.confirm : "white"
        font.pixelSize: box.unlimited ? 20 : AdminTypography.bigValue
        font.weight: Font.Black
    }
}
