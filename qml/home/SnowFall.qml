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
            readonly property real startX: Math.random() * field.width
            readonly property real endXOffset: -150 + Math.random() * 300
            readonly property real fallDuration: 6000 + Math.random() * 12000
            readonly property real delay: Math.random() * 8000
            text: "❄"
            color: "white"
            opacity: 0.1 + Math.random() * 0.5
            font.pixelSize: 12 + Math.random() * 23
            x: startX - width / 2
            y: -100 - height / 2

            // The fall's ends are read when it starts: it waits for both sizes
            // of the field, and starts again when they change.
            readonly property size area: Qt.size(field.width, field.height)
            onAreaChanged: if (fall.running) fall.restart()

            SequentialAnimation {
                id: fall
                running: field.width > 0 && field.height > 0
                PauseAnimation { duration: flake.delay }
                SequentialAnimation {
                    loops: Animation.Infinite
                    ParallelAnimation {
                        NumberAnimation {
                            target: flake; property: "y"
                            from: -100 - flake.height / 2; to: field.height + 100 - flake.height / 2
                            duration: flake.fallDuration
                        }
                        NumberAnimation {
                            target: flake; property: "x"
                            from: flake.startX - flake.width / 2; to: flake.startX + flake.endXOffset - flake.width / 2
                            duration: flake.fallDuration
                        }
                    }
                }
            }
        }
    }
}
