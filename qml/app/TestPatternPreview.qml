import QtQuick

// Stands in for a camera picture where no camera feeds the preview.
Rectangle {
    id: pattern
    property string label

    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0.0; color: "#b3472d" }
        GradientStop { position: 0.5; color: "#d9a441" }
        GradientStop { position: 1.0; color: "#2d6fb3" }
    }

    Text {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 24
        text: pattern.label
        color: "white"
        opacity: 0.6
        font.pixelSize: Math.max(18, pattern.height / 24)
    }
}
