import QtQuick
import Qt5Compat.GraphicalEffects

// The green check-mark disc of a selected design.
Item {
    id: badge
    property real diameter: 48
    property real glowRadius: 10
    property real checkSize: 22

    width: diameter
    height: diameter

    RectangularGlow {
        anchors.fill: disc
        glowRadius: badge.glowRadius
        cornerRadius: badge.diameter / 2 + badge.glowRadius
        color: "#9934c759"
    }
    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        color: "#34c759"
    }
    SystemSymbol {
        anchors.centerIn: parent
        name: "checkmark"
        size: badge.checkSize * 1.3
        font.weight: Font.Black
    }
}
