#version 440
// One direction of a Gaussian blur: 2 * kernelRadius + 1 taps, `spread`
// pixels apart, weighted by a Gaussian of `deviation` taps. Tinted, only the
// blurred coverage is kept and painted in `color` (a shadow or a glow),
// strengthened near the edge by `thickness` below 1.
// The kernel comes as uniforms, so one shader compiled with the build serves
// every radius: nothing is generated or compiled while the booth runs.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 dirstep;         // one pixel of the source along the blur
    float spread;         // pixels between taps
    float deviation;      // in taps
    float kernelRadius;   // taps on each side of the centre
    float tinted;         // 1: coverage in `color`; 0: the picture itself
    float thickness;
    vec4 color;
};
layout(binding = 1) uniform sampler2D source;

// Beyond any radius the booth draws; the loop needs a constant bound.
const int maxTaps = 129;

void main() {
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    int taps = 2 * int(kernelRadius) + 1;
    for (int i = 0; i < maxTaps; ++i) {
        if (i >= taps)
            break;
        float x = float(i) - kernelRadius;
        float w = exp(-x * x / (2.0 * deviation * deviation));
        sum += w * texture(source, qt_TexCoord0 + dirstep * spread * x);
        weights += w;
    }
    sum /= weights;
    if (tinted > 0.5)
        fragColor = color * clamp(sum.a / thickness, 0.0, 1.0) * qt_Opacity;
    else
        fragColor = sum * qt_Opacity;
}
