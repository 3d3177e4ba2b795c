import QtQuick

// One glyph of a dock icon, drawn once without a turn into the textures the
// glyph pass turns: its shape, and the faint close shadow and the soft shadow
// of the shaded glyph with its white copy; and the whole shaded glyph as the
// pass draws it unturned, kept to be shown as it is. They cover the pass's
// square, which reaches past the icon by the shadow's blur and offset.
Item {
    id: textures
    // The glyph, centred in an icon-sized item that is not shown itself.
    property Item glyph
    // The shaded glyph (ShadedGlyph) these textures are for: its square and
    // its shading.
    property Item glyphPass
    readonly property real side: glyphPass.itemSide
    readonly property real inset: glyphPass.inset

    readonly property alias shape: shapeTexture
    readonly property alias shadow: shadowTexture
    readonly property alias near: nearTexture
    readonly property alias still: stillTexture

    visible: false

    ShaderEffectSource {
        id: shapeTexture
        sourceItem: textures.glyph
        sourceRect: Qt.rect(-textures.inset, -textures.inset, textures.side, textures.side)
        hideSource: true
    }

    // The shaded glyph as the pass draws it unturned, without its dark
    // shadow: what that shadow is the blur of.
    GlyphPass {
        id: shaded
        width: textures.side
        height: textures.side
        shading: textures.glyphPass
        nearOpacity: 0
        shadowOpacity: 0
        shape: shapeTexture
        shadow: shapeTexture
        near: shapeTexture
    }

    SoftBlur {
        id: blur
        width: textures.side
        height: textures.side
        source: shaded
        radius: textures.glyphPass.blurRadius
    }

    ShaderEffectSource {
        id: shadowTexture
        sourceItem: blur
        sourceRect: Qt.rect(0, 0, textures.side, textures.side)
        hideSource: true
    }

    SoftBlur {
        id: nearBlur
        width: textures.side
        height: textures.side
        source: shaded
        radius: textures.glyphPass.nearRadius
        samples: 2 * radius + 1
    }

    ShaderEffectSource {
        id: nearTexture
        sourceItem: nearBlur
        sourceRect: Qt.rect(0, 0, textures.side, textures.side)
        hideSource: true
    }

    // The shaded glyph unturned, as the pass draws it.
    GlyphPass {
        id: unturned
        width: textures.side
        height: textures.side
        shading: textures.glyphPass
        shape: shapeTexture
        shadow: shadowTexture
        near: nearTexture
    }

    // Only the part that is shown.
    ShaderEffectSource {
        id: stillTexture
        sourceItem: unturned
        sourceRect: Qt.rect(textures.glyphPass.areaX, textures.glyphPass.areaY,
                            textures.glyphPass.areaWidth, textures.glyphPass.areaHeight)
        hideSource: true
    }
}
