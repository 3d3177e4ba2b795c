import QtQuick

// A dock icon's glyph with its grey gradient, its white copy below it, its
// faint close shadow and its soft dark shadow. Unturned, the shaded glyph is
// drawn once, kept, and shown as a plain picture; the envelope keeps one for
// each of its symbols and shows one or the other. Only while the arrows turn
// does one pass shade the turned glyph at each frame, the turn a uniform of
// that pass. A step of either is drawn in the frame that asked for it, with no
// off-screen pass run again in between.
Item {
    id: glyphs
    // The icon's side; the glyph items are icon-sized with the glyph centred.
    property real size: 180
    property Item glyph
    // Shown instead of `glyph` while `alt` holds; the same glyph when unset.
    property Item altGlyph: null
    property bool alt: false
    // Degrees, clockwise, about the icon's centre.
    property real angle: 0
    // The glyph's ink in the icon, and whether it turns. Only that box and the
    // reach of the shading round it is drawn (the whole of a turn's for a
    // glyph that turns): the window blends all of it at every frame.
    property rect ink: Qt.rect(0, 0, size, size)
    property bool turns: false

    // The copies lie whole pixels down: the blur effects place a shadow so.
    readonly property real highlightOffset: Math.round(1.2)
    readonly property real highlightOpacity: 0.95
    readonly property real nearRadius: 3
    readonly property real nearOffset: 1
    readonly property real nearOpacity: 0.14
    readonly property real blurRadius: 0.083 * size
    readonly property real shadowOffset: Math.round(0.044 * size)
    readonly property real shadowOpacity: 0.3
    readonly property color fillTop: Qt.rgba(0.32, 0.32, 0.32, 1)
    readonly property color fillBottom: Qt.rgba(0.11, 0.11, 0.11, 1)
    readonly property real inset: Math.ceil(blurRadius + shadowOffset) + 1
    readonly property real itemSide: size + 2 * inset
    readonly property real iconSide: size
    readonly property real reach: Math.ceil(blurRadius) + 1
    readonly property rect area: {
        let box = ink
        if (turns) {
            const c = size / 2
            const r = Math.max(Math.hypot(ink.x - c, ink.y - c), Math.hypot(ink.x + ink.width - c, ink.y - c),
                               Math.hypot(ink.x - c, ink.y + ink.height - c),
                               Math.hypot(ink.x + ink.width - c, ink.y + ink.height - c))
            box = Qt.rect(c - r, c - r, 2 * r, 2 * r)
        }
        const left = Math.max(-inset, Math.floor(box.x - reach))
        const top = Math.max(-inset, Math.floor(box.y - Math.max(reach - shadowOffset, 0) - 1))
        const right = Math.min(size + inset, Math.ceil(box.x + box.width + reach))
        const bottom = Math.min(size + inset, Math.ceil(box.y + box.height + shadowOffset + reach))
        return Qt.rect(left, top, right - left, bottom - top)
    }
    // Where the drawn box lies in the square the textures cover.
    readonly property real areaX: area.x + inset
    readonly property real areaY: area.y + inset
    readonly property real areaWidth: area.width
    readonly property real areaHeight: area.height

    readonly property bool turned: angle % 360 !== 0
    readonly property bool showsAlt: alt && second.item !== null

    x: area.x
    y: area.y
    width: area.width
    height: area.height

    GlyphPass {
        anchors.fill: parent
        visible: glyphs.turned
        shading: glyphs
        angle: glyphs.angle
        showAlt: glyphs.showsAlt ? 1 : 0
        areaX: glyphs.areaX
        areaY: glyphs.areaY
        areaWidth: glyphs.areaWidth
        areaHeight: glyphs.areaHeight
        shape: first.shape
        shadow: first.shadow
        near: first.near
        altShape: second.item ? second.item.shape : first.shape
        altShadow: second.item ? second.item.shadow : first.shadow
        altNear: second.item ? second.item.near : first.near
    }
    // The kept pictures: the envelope binds both of its own and picks one.
    ShaderEffect {
        anchors.fill: parent
        visible: !glyphs.turned
        readonly property var source: first.still
        readonly property var altSource: second.item ? second.item.still : first.still
        readonly property real showAlt: glyphs.showsAlt ? 1 : 0
        fragmentShader: glyphs.altGlyph !== null ? "qrc:/qt/qml/Lumora/home/shaders/still.frag.qsb" : ""
    }

    GlyphTextures {
        id: first
        glyph: glyphs.glyph
        glyphPass: glyphs
    }
    Loader {
        id: second
        active: glyphs.altGlyph !== null
        sourceComponent: GlyphTextures {
            glyph: glyphs.altGlyph
            glyphPass: glyphs
        }
    }
}
