import QtQuick
import Lumora

// A dock button's face: the operator's image, or the light rounded square
// with the mode's animated glyph. It shrinks while pressed.
Item {
    id: face
    property string iconName
    property url customFace
    property real size: 180
    property real cornerRadius: 0.2237 * size
    // What this copy draws: "whole", or, for the dock, which keeps what stands
    // still in one picture and draws the moving glyph over it, "backdrop"
    // (the square or the operator's image, with its shadow) or "glyph" (the
    // glyph, and the touch).
    property string part: "whole"
    // Held down through the other copy, which takes the touch.
    property bool pressedElsewhere: false
    signal tapped()

    readonly property bool drawsBackdrop: part !== "glyph"
    readonly property bool drawsGlyph: part !== "backdrop"
    readonly property bool isPressed: tap.down || pressedElsewhere
    readonly property color shadowColor: Qt.rgba(0, 0, 0, isPressed ? 0.1 : 0.3)
    readonly property real shadowRadius: isPressed ? 5 : 15
    readonly property real shadowOffset: isPressed ? 2 : 8
    width: size
    height: size

    Item {
        id: body
        anchors.fill: parent
        scale: face.isPressed ? 0.9 : 1
        Behavior on scale { SpringAnimation { spring: 4; damping: 0.35 } }

        // The operator's image casts the shadow of its own silhouette. It does
        // not move, so the shadow is drawn once (and again while pressed).
        // Made only for a face that shows an image, by the copy that draws it.
        Loader {
            anchors.fill: parent
            active: face.drawsBackdrop && face.customFace.toString() !== ""
            sourceComponent: Item {
                layer.enabled: true
                layer.effect: IconShadow {
                    color: face.shadowColor
                    radius: face.shadowRadius
                    verticalOffset: face.shadowOffset
                }

                // The image as drawn in the face (fitted, not stretched) cut to
                // the rounded square by a shader built with the booth, so the
                // first screen needs no effect made at run time.
                Rectangle {
                    id: mask
                    anchors.fill: parent
                    radius: face.cornerRadius
                }

                Image {
                    id: custom
                    objectName: "customFace"
                    anchors.fill: parent
                    source: face.customFace
                    fillMode: Image.PreserveAspectFit
                    cache: false
                }
                ShaderEffectSource {
                    id: customTexture
                    sourceItem: custom
                    hideSource: true
                    visible: false
                }
                ShaderEffectSource {
                    id: maskTexture
                    sourceItem: mask
                    hideSource: true
                    visible: false
                }
                ShaderEffect {
                    anchors.fill: parent
                    property var source: customTexture
                    property var maskSource: maskTexture
                    fragmentShader: "qrc:/qt/qml/Lumora/home/shaders/mask.frag.qsb"
                }
            }
        }

        // The light rounded square with its rim and its shadow, as geometry:
        // opaque inside, so the live picture under it is not drawn at all.
        DockFaceShape {
            anchors.fill: parent
            visible: face.drawsBackdrop && face.customFace.toString() === ""
            cornerRadius: face.cornerRadius
            shadowColor: face.shadowColor
            shadowRadius: face.shadowRadius
            shadowOffset: face.shadowOffset
        }

        // Clipped to the face, as the glyph's layers are drawn to the face's
        // square: nothing outside it is blended at each frame.
        // The backdrop's copy has no glyph at all.
        Loader {
            objectName: "builtInFace"
            anchors.fill: parent
            clip: true
            active: face.drawsGlyph
            visible: face.customFace.toString() === ""
            sourceComponent: PremiumAnimatedIcon {
                objectName: "dockGlyph:" + face.iconName
                title: face.iconName
                size: face.size
            }
        }
    }

    TouchTap {
        id: tap
        enabled: face.drawsGlyph
        onActivated: face.tapped()
    }
}
