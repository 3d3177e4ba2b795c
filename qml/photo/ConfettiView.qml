import QtQuick

// Confetti squares falling and spinning endlessly over the space given: 70
// squares drawn once, each falling from its start above the top edge to
// 100 pt below the bottom edge at its own pace, over and over.
Item {
    id: confetti
    readonly property var colors: ["red", "#0a84ff", "#34c759", "yellow", "#ff2d55", "purple", "orange"]

    function random(low, high) { return low + Math.random() * (high - low) }

    clip: false

    Repeater {
        model: 70
        delegate: Rectangle {
            id: particle
            required property int index
            readonly property real startX: confetti.random(0, 1)
            readonly property real startY: confetti.random(-0.5, 0)
            readonly property real startRotation: confetti.random(0, 360)
            readonly property real speed: confetti.random(2, 5)
            readonly property real particleScale: confetti.random(0.5, 1.5)
            property real progress: 0

            objectName: "confettiParticle"
            color: confetti.colors[Math.floor(confetti.random(0, 7)) % 7]
            width: 12 * particleScale
            height: width
            x: startX * confetti.width - width / 2
            y: (startY * confetti.height) + progress * (confetti.height + 100 - startY * confetti.height) - height / 2
            rotation: startRotation + progress * 720

            NumberAnimation on progress {
                from: 0
                to: 1
                duration: particle.speed * 1000
                loops: Animation.Infinite
                easing.type: Easing.Bezier
                easing.bezierCurve: [0.25, 0.1, 0.25, 1.0, 1, 1]
            }
        }
    }
}
