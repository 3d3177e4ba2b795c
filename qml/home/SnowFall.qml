import QtQuick

// Sixty flakes falling from above the top edge to below the bottom one, each
// with its own size, opacity, drift, speed and start delay; touches pass through.
Item {
    id: field
    enabled: false

    Repeater {
        model: 60
        delegate: Text {
            id: flake
            objectName: "snowFlake"
            readonly property real startShare: Math.random()
            readonly property real endXOffset: -150 + Math.random() * 300
            readonly property real fallDuration: 6000 + Math.random() * 12000
            readonly property real delay: Math.random() * 8000
            // How far down its fall the flake is, 0 to 1. The place follows the
            // field's size, so a field laid out after the fall began is crossed whole.
            property real progress: 0
            text: "❄"
            color: "white"
            opacity: 0.1 + Math.random() * 0.5
            font.pixelSize: 12 + Math.random() * 23
            x: startShare * field.width + endXOffset * progress - width / 2
            y: -100 - height / 2 + progress * (field.height + 200)

            SequentialAnimation {
                running: field.width > 0 && field.height > 0
                PauseAnimation { duration: flake.delay }
                NumberAnimation {
                    target: flake; property: "progress"
                    from: 0; to: 1
                    duration: flake.fallDuration
                    loops: Animation.Infinite
                }
            }
        }
    }
}
