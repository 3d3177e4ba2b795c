#version 440
// The gallery icon's shine band, worked out per pixel and cut to the glyph's
// shape: a band 1.5 G long and 0.2 G high, turned -45 degrees, moved across by
// 2 G x offset, clear at both ends and white at 80 % in its middle. The glyph
// comes as a texture drawn once, so the sweep needs no off-screen pass. The
// effect covers only the glyph's box, at origin in the icon, whose centre is
// the band's.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float offset;
    float glyphSize;
    float originX;
    float originY;
    float itemWidth;
    float itemHeight;
    float centreX;
    float centreY;
};

layout(binding = 1) uniform sampler2D mask;

void main() {
    vec2 p = vec2(originX, originY) + qt_TexCoord0 * vec2(itemWidth, itemHeight)
             - vec2(centreX + 2.0 * glyphSize * offset, centreY);
    // Back into the band's own axes: it is turned -45 degrees on screen.
    const float c = 0.70710678;
    vec2 local = vec2(c * p.x - c * p.y, c * p.x + c * p.y);
    vec2 half_ = vec2(0.75 * glyphSize, 0.1 * glyphSize);
    // One pixel of soft edge, as the rectangle's antialiasing gave.
    float across = clamp(half_.y - abs(local.y) + 0.5, 0.0, 1.0);
    float along = clamp(half_.x - abs(local.x) + 0.5, 0.0, 1.0);
    float t = clamp((local.x + half_.x) / (2.0 * half_.x), 0.0, 1.0);
    float alpha = 0.8 * (1.0 - abs(2.0 * t - 1.0)) * across * along;
    fragColor = vec4(1.0) * alpha * texture(mask, qt_TexCoord0).a * qt_Opacity;
}
