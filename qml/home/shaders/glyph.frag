#version 440
// A dock glyph shaded in one pass: the glyph, turned by `angle` about its
// centre, filled with the icon's grey gradient (which does not turn), over its
// white offset copy, over its faint close shadow, over its soft dark shadow.
// The glyph and the blurred shadows come as textures drawn once without a
// turn; they are turned here, and the offsets stay downwards, so a step of the
// turn is only a new uniform.
// Two glyphs can be held at once; `showAlt` picks the second.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float angle;          // degrees, clockwise on screen
    float showAlt;        // 0: first glyph, 1: second glyph
    float itemSide;       // the side of the square the textures cover
    float inset;          // where the icon starts inside the square
    float iconSide;       // the icon's side, which the gradient spans
    float areaX;          // the part of the square this item draws
    float areaY;
    float areaWidth;
    float areaHeight;
    float highlightOffset;
    float highlightOpacity;
    float nearOffset;
    float nearOpacity;
    float shadowOffset;
    float shadowOpacity;
    vec4 fillTop;
    vec4 fillBottom;
};

layout(binding = 1) uniform sampler2D shape;
layout(binding = 2) uniform sampler2D shadow;
layout(binding = 3) uniform sampler2D altShape;
layout(binding = 4) uniform sampler2D altShadow;
layout(binding = 5) uniform sampler2D near;
layout(binding = 6) uniform sampler2D altNear;

// The texture point that lands at p (in pixels of this item) once the
// texture is turned about the item's centre.
vec2 unturned(vec2 p, mat2 back) {
    vec2 centre = vec2(0.5 * itemSide);
    return (back * (p - centre) + centre) / itemSide;
}

void main() {
    float a = radians(angle);
    float c = cos(a);
    float s = sin(a);
    // The inverse turn; GLSL matrices are given column by column.
    mat2 back = mat2(c, -s, s, c);
    vec2 p = vec2(areaX, areaY) + qt_TexCoord0 * vec2(areaWidth, areaHeight);

    vec2 atGlyph = unturned(p, back);
    vec2 atHighlight = unturned(p - vec2(0.0, highlightOffset), back);
    vec2 atNear = unturned(p - vec2(0.0, nearOffset), back);
    vec2 atShadow = unturned(p - vec2(0.0, shadowOffset), back);
    float glyphAlpha;
    float highlightAlpha;
    float nearAlpha;
    float shadowAlpha;
    if (showAlt > 0.5) {
        glyphAlpha = texture(altShape, atGlyph).a;
        highlightAlpha = texture(altShape, atHighlight).a;
        nearAlpha = texture(altNear, atNear).a;
        shadowAlpha = texture(altShadow, atShadow).a;
    } else {
        glyphAlpha = texture(shape, atGlyph).a;
        highlightAlpha = texture(shape, atHighlight).a;
        nearAlpha = texture(near, atNear).a;
        shadowAlpha = texture(shadow, atShadow).a;
    }

    float t = clamp((p.y - inset) / iconSide, 0.0, 1.0);
    vec4 fill = mix(fillTop, fillBottom, t) * glyphAlpha;
    vec4 highlight = vec4(highlightOpacity * highlightAlpha);
    vec4 close = vec4(0.0, 0.0, 0.0, nearOpacity * nearAlpha);
    vec4 dark = vec4(0.0, 0.0, 0.0, shadowOpacity * shadowAlpha);
    vec4 shadows = close + (1.0 - close.a) * dark;
    vec4 under = highlight + (1.0 - highlight.a) * shadows;
    fragColor = (fill + (1.0 - fill.a) * under) * qt_Opacity;
}
