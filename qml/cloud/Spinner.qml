import QtQuick

// An indeterminate spinner in one colour: a ring of dots fading around.
Item {
    id: spinner
    property color color: "white"

    Repeater {
        model: 8
        Rectangle {
            required property int index
            readonly property real angle: index * Math.PI / 4
            width: spinner.width * 0.2
            height: width
            radius: width / 2
            color: spinner.color
            opacity: (index + 1) / 8
            x: (spinner.width - width) / 2 * (1 + Math.cos(angle))
            y: (spinner.height - height) / 2 * (1 + Math.sin(angle))
        }
    }
    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 1000
        loops: Animation.Infinite
        running: spinner.visible
    }
}
