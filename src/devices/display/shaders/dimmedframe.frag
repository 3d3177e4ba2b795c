#version 440

layout(location = 0) in vec2 texCoord;

layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float brightness;
};

layout(binding = 1) uniform sampler2D frame;

// The frame darkened as black laid over it would darken it: its colours
// scaled by what the black lets through.
void main()
{
    vec4 colour = texture(frame, texCoord);
    fragColor = vec4(colour.rgb * brightness, colour.a) * qt_Opacity;
}
