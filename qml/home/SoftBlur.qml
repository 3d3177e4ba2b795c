import QtQuick

// A Gaussian blur of an item or a layer, reaching its radius past the item on
// every side, in two passes of one shader compiled with the build. Its kernel
// is the one the radius, samples and deviation name in Qt's graphical
// effects, so the picture is the same without a shader made at run time.
// Tinted, it is the soft coverage of a shadow or a glow in one colour.
Item {
    id: blur
    property var source
    property int samples: 9
    property real radius: Math.floor(samples / 2)
    property real deviation: (radius + 1) / 3.3333
    property bool tinted: false
    property color color: "black"
    // How much of the tint is strengthened near the source's edge, 0 to 1.
    property real spread: 0

    readonly property int kernelRadius: Math.max(0, samples / 2)
    readonly property int paddedWidth: width + 2 * radius
    readonly property int paddedHeight: height + 2 * radius
    readonly property real thickness: Math.max(0, Math.min(0.98, 1 - spread * 0.98))

    ShaderEffectSource {
        id: padded
        visible: false
        smooth: true
        sourceItem: blur.source
        sourceRect: Qt.rect(-blur.radius, 0, blur.paddedWidth, blur.height)
    }

    ShaderEffect {
        id: across
        width: blur.paddedWidth
        height: blur.height
        visible: false
        blending: false
        layer.enabled: true
        layer.smooth: true
        layer.sourceRect: Qt.rect(0, -blur.radius, width, blur.paddedHeight)
        property var source: padded
        property vector2d dirstep: Qt.vector2d(1 / blur.paddedWidth, 0)
        property real spread: blur.kernelRadius > 0 ? blur.radius / blur.kernelRadius : 0
        property real deviation: Math.max(0.00001, blur.deviation)
        property real kernelRadius: blur.kernelRadius
        property real tinted: blur.tinted ? 1 : 0
        property real thickness: blur.thickness
        property color color: "white"
        fragmentShader: "qrc:/qt/qml/Lumora/home/shaders/blur.frag.qsb"
    }

    ShaderEffect {
        x: -blur.radius
        y: -blur.radius
        width: blur.paddedWidth
        height: blur.paddedHeight
        property var source: across
        property vector2d dirstep: Qt.vector2d(0, 1 / blur.paddedHeight)
        property real spread: across.spread
        property real deviation: across.deviation
        property real kernelRadius: across.kernelRadius
        property real tinted: across.tinted
        property real thickness: across.thickness
        property color color: blur.color
        fragmentShader: across.fragmentShader
    }
}
