#version 440
// A shaded glyph kept as a picture, or the other one held beside it while
// `showAlt` is set. Both are bound all along, so neither is first drawn in
// the frame that shows it.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float showAlt;
};

layout(binding = 1) uniform sampler2D source;
layout(binding = 2) uniform sampler2D altSource;

void main() {
    vec4 picture = showAlt > 0.5 ? texture(altSource, qt_TexCoord0) : texture(source, qt_TexCoord0);
    fragColor = picture * qt_Opacity;
}
