import QtQuick
import Lumora

// The live microphone meter: a row of capsules, tallest in the middle, that
// grow with the level. The box keeps the height it is given and the bars are
// drawn to fit it, so a loud voice never spills over the card's texts.
Rectangle {
    id: meter
    objectName: "micVisualizer"
    // From 0 (silence) to 1 (full).
    property real level: 0
    property int barCount: 30
    readonly property var barHeights: MicLevelMeter.bars(level, barCount)
    // The tallest a bar gets, at full level, fills the box less a small margin.
    readonly property real fit: Math.min(1, Math.max(0, height - 10) / MicLevelMeter.bars(1, barCount)[Math.floor(barCount / 2)])

    implicitWidth: bars.implicitWidth + 60
    implicitHeight: 80
    radius: 30
    color: Qt.rgba(1, 1, 1, 0.05)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.1)

    Row {
        id: bars
        anchors.centerIn: parent
        spacing: 6
        Repeater {
            model: meter.barCount
            Rectangle {
                required property int index
                objectName: "micBar" + index
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: (meter.barHeights[index] ?? 10) * meter.fit
                radius: 5
                gradient: Gradient {
                    GradientStop { position: 0; color: "#ff2d55" }
                    GradientStop { position: 1; color: "#af52de" }
                }
                Behavior on height { NumberAnimation { duration: 50; easing.type: Easing.Linear } }
            }
        }
    }
}
