import QtQuick
import Qt5Compat.GraphicalEffects

// One glyph of a dock icon, drawn once without a turn into the two textures
// the glyph pass turns: its shape, and the soft shadow of the shaded glyph
// with its white copy. Both cover the pass's square, which reaches past the
// icon by the shadow's blur and offset.
Item {
    id: textures
    // The glyph, centred in an icon-sized item that is not shown itself.
    property Item glyph
    // The glyph pass (ShadedGlyph) these textures are for: its square, its
    // shading and its shader.
    property ShaderEffect glyphPass
    readonly property real side: glyphPass.itemSide
    readonly property real inset: glyphPass.inset

    readonly property alias shape: shapeTexture
    readonly property alias shadow: shadowTexture

    visible: false

    ShaderEffectSource {
        id: shapeTexture
        sourceItem: textures.glyph
        sourceRect: Qt.rect(-textures.inset, -textures.inset, textures.side, textures.side)
        hideSource: true
    }

    // The shaded glyph as the pass draws it unturned, without its dark
    // shadow: what that shadow is the blur of.
    ShaderEffect {
        id: shaded
        width: textures.side
        height: textures.side
        readonly property real angle: 0
        readonly property real showAlt: 0
        readonly property real itemSide: textures.side
        readonly property real inset: textures.inset
        readonly property real iconSide: textures.glyphPass.iconSide
        readonly property real highlightOffset: textures.glyphPass.highlightOffset
        readonly property real highlightOpacity: textures.glyphPass.highlightOpacity
        readonly property real shadowOffset: 0
        readonly property real shadowOpacity: 0
        readonly property color fillTop: textures.glyphPass.fillTop
        readonly property color fillBottom: textures.glyphPass.fillBottom
        readonly property var shape: shapeTexture
        readonly property var shadow: shapeTexture
        readonly property var altShape: shapeTexture
        readonly property var altShadow: shapeTexture
        fragmentShader: textures.glyphPass.fragmentShader
    }

    GaussianBlur {
        id: blur
        width: textures.side
        height: textures.side
        source: shaded
        radius: textures.glyphPass.blurRadius
        transparentBorder: true
    }

    ShaderEffectSource {
        id: shadowTexture
        sourceItem: blur
        sourceRect: Qt.rect(0, 0, textures.side, textures.side)
        hideSource: true
    }
}
