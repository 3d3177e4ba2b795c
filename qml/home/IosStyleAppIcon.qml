import QtQuick
import Qt5Compat.GraphicalEffects
import Lumora

// A dock button's face: the operator's image, or the light rounded square
// with the mode's animated glyph. It shrinks while pressed.
Item {
    id: face
    property string iconName
    property url customFace
    property real size: 180
    property real cornerRadius: 0.2237 * size
    signal tapped()

    readonly property bool isPressed: tap.pressed
    width: size
    height: size

    Item {
        id: body
        anchors.fill: parent
        scale: face.isPressed ? 0.9 : 1
        Behavior on scale { SpringAnimation { spring: 4; damping: 0.35 } }

        // Only the face's silhouette casts the shadow: an opaque rounded square
        // or the operator's image. Neither moves, so the shadow is drawn once
        // (and again while pressed) however the glyph above it moves.
        Item {
            anchors.fill: parent
            layer.enabled: true
            layer.effect: IconShadow {
                color: Qt.rgba(0, 0, 0, face.isPressed ? 0.1 : 0.3)
                radius: face.isPressed ? 5 : 15
                verticalOffset: face.isPressed ? 2 : 8
            }

            Rectangle {
                id: mask
                anchors.fill: parent
                radius: face.cornerRadius
                visible: false
            }

            Image {
                id: custom
                objectName: "customFace"
                anchors.fill: parent
                visible: false
                source: face.customFace
                fillMode: Image.PreserveAspectFit
                cache: false
            }
            OpacityMask {
                anchors.fill: parent
                visible: face.customFace.toString() !== ""
                source: custom
                maskSource: mask
                cached: true
            }

            Rectangle {
                anchors.fill: parent
                visible: face.customFace.toString() === ""
                radius: face.cornerRadius
                gradient: Gradient {
                    GradientStop { position: 0; color: "white" }
                    GradientStop { position: 0.5; color: Qt.rgba(0.965, 0.965, 0.965, 1) }
                    GradientStop { position: 1; color: Qt.rgba(0.86, 0.86, 0.86, 1) }
                }
            }
        }

        // Clipped to the face, as the glyph's layers are drawn to the face's
        // square: nothing outside it is blended at each frame.
        Item {
            objectName: "builtInFace"
            anchors.fill: parent
            clip: true
            visible: face.customFace.toString() === ""
            PremiumAnimatedIcon {
                objectName: "dockGlyph:" + face.iconName
                anchors.centerIn: parent
                title: face.iconName
                size: face.size
            }
            Rectangle {
                anchors.fill: parent
                radius: face.cornerRadius
                color: "transparent"
                border.width: 1.5
                border.color: Qt.rgba(1, 1, 1, 0.6)
            }
        }
    }

    TouchTap {
        id: tap
        onTapped: face.tapped()
    }
}
