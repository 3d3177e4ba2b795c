#version 440
// The live preview's filter pipeline; RootController's reference function
// computes the same stages in the same order.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float grayscale;
    vec3 multiply;
    float saturation;
    float contrast;
    float saturationAfterContrast;
    float brightness;
    // Black laid over the result at this opacity, in the same pass.
    float dimming;
};

layout(binding = 1) uniform sampler2D source;

float luma(vec3 c) {
    return dot(c, vec3(0.2126, 0.7152, 0.0722));
}

vec3 saturate(vec3 c, float amount) {
    float y = luma(c);
    return clamp(vec3(y) + (c - vec3(y)) * amount, 0.0, 1.0);
}

void main() {
    vec4 texel = texture(source, qt_TexCoord0);
    // Work on straight colour; the texture holds premultiplied alpha.
    vec3 c = texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0);
    c = mix(c, vec3(luma(c)), grayscale);
    c = clamp(c * multiply, 0.0, 1.0);
    c = saturate(c, saturation);
    c = clamp((c - vec3(0.5)) * contrast + vec3(0.5), 0.0, 1.0);
    c = saturate(c, saturationAfterContrast);
    c = clamp(c + vec3(brightness), 0.0, 1.0);
    c *= 1.0 - dimming;
    fragColor = vec4(c * texel.a, texel.a) * qt_Opacity;
}
