import QtQuick

// The pass that shades a dock glyph: the glyph filled with the icon's grey
// gradient over its white copy, its faint close shadow and its soft dark
// shadow, turned by `angle` about the icon's centre. The shading is the
// shaded glyph's it belongs to; the textures, and the part of the square the
// textures cover that it draws, are its own.
ShaderEffect {
    // The ShadedGlyph whose shading this pass draws.
    property Item shading
    property real angle: 0
    property real showAlt: 0
    property real areaX: 0
    property real areaY: 0
    property real areaWidth: itemSide
    property real areaHeight: itemSide
    property real nearOpacity: shading.nearOpacity
    property real shadowOpacity: shading.shadowOpacity
    property var shape
    property var shadow
    property var near
    property var altShape: shape
    property var altShadow: shadow
    property var altNear: near

    readonly property real itemSide: shading.itemSide
    readonly property real inset: shading.inset
    readonly property real iconSide: shading.iconSide
    readonly property real highlightOffset: shading.highlightOffset
    readonly property real highlightOpacity: shading.highlightOpacity
    readonly property real nearOffset: shading.nearOffset
    readonly property real shadowOffset: shading.shadowOffset
    readonly property color fillTop: shading.fillTop
    readonly property color fillBottom: shading.fillBottom
    fragmentShader: "qrc:/qt/qml/Lumora/home/shaders/glyph.frag.qsb"
}
