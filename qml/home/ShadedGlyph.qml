import QtQuick

// A dock icon's glyph with its grey gradient, its white copy below it and its
// soft dark shadow, drawn in one pass. The turn and the choice between two
// glyphs are uniforms of that pass, so a step of either is drawn in the frame
// that asked for it, with no off-screen pass run again in between.
ShaderEffect {
    id: pass
    // The icon's side; the glyph items are icon-sized with the glyph centred.
    property real size: 180
    property Item glyph
    // Shown instead of `glyph` while `alt` holds; the same glyph when unset.
    property Item altGlyph: null
    property bool alt: false
    // Degrees, clockwise, about the icon's centre.
    property real angle: 0

    // The copies lie whole pixels down: the blur effects place a shadow so.
    readonly property real highlightOffset: Math.round(1.2)
    readonly property real highlightOpacity: 0.95
    readonly property real blurRadius: 0.083 * size
    readonly property real shadowOffset: Math.round(0.044 * size)
    readonly property real shadowOpacity: 0.3
    readonly property color fillTop: Qt.rgba(0.32, 0.32, 0.32, 1)
    readonly property color fillBottom: Qt.rgba(0.11, 0.11, 0.11, 1)
    readonly property real inset: Math.ceil(blurRadius + shadowOffset) + 1
    readonly property real itemSide: size + 2 * inset
    readonly property real iconSide: size

    readonly property real showAlt: alt ? 1 : 0
    readonly property var shape: first.shape
    readonly property var shadow: first.shadow
    readonly property var altShape: second.item ? second.item.shape : first.shape
    readonly property var altShadow: second.item ? second.item.shadow : first.shadow

    x: -inset
    y: -inset
    width: itemSide
    height: itemSide
    fragmentShader: "qrc:/qt/qml/Lumora/home/shaders/glyph.frag.qsb"

    GlyphTextures {
        id: first
        glyph: pass.glyph
        glyphPass: pass
    }
    Loader {
        id: second
        active: pass.altGlyph !== null
        sourceComponent: GlyphTextures {
            glyph: pass.altGlyph
            glyphPass: pass
        }
    }
}
