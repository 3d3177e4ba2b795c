import QtQuick

// A live camera item seen through a capture filter, from the texture it is
// drawn into (a ShaderEffectSource that hides it).
ShaderEffect {
    property variant source
    // The filter's pipeline values (LiveFilterEffects).
    property var effects

    visible: source !== null && source !== undefined
    // The live item is opaque, and so is what this draws of it.
    blending: false
    property real grayscale: effects.grayscale
    property vector3d multiply: effects.multiply
    property real saturation: effects.saturation
    property real contrast: effects.contrast
    property real saturationAfterContrast: effects.saturationAfterContrast
    property real brightness: effects.brightness
    // Black over the filtered picture at this opacity, drawn in the same pass.
    property real dimming: 0
    fragmentShader: "qrc:/qt/qml/Lumora/app/shaders/livefilter.frag.qsb"
}
