import QtQuick

// An item or a layer over its soft shadow or glow: the blurred coverage in one
// colour, moved by the offsets, with the source drawn as it is on top.
Item {
    id: shadow
    property var source
    property int samples: 9
    property real radius: Math.floor(samples / 2)
    property color color: "black"
    property real horizontalOffset: 0
    property real verticalOffset: 0
    property real spread: 0

    SoftBlur {
        x: Math.round(shadow.horizontalOffset)
        y: Math.round(shadow.verticalOffset)
        width: shadow.width
        height: shadow.height
        source: shadow.source
        samples: shadow.samples
        radius: shadow.radius
        tinted: true
        color: shadow.color
        spread: shadow.spread
    }
    ShaderEffect {
        anchors.fill: parent
        property var source: shadow.source
    }
}
