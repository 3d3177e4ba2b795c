import QtQuick
import Qt5Compat.GraphicalEffects
import Lumora

// The large round action of the result screens: a tinted disc with its ring
// and a symbol or a logo, the title below; green when active, a multicolour
// ring for Instagram; the disc shrinks from the first touch.
Item {
    id: button
    property string icon
    // A picture shown instead of the symbol.
    property url customLogo
    property string title
    property bool isActive: false
    property color customColor: "white"
    property bool useInstagramRing: false
    property real buttonSize: 117
    property bool enabled: true
    signal action()

    readonly property var metrics: PhotoGeometry.actionButton(buttonSize)
    readonly property color activeGreen: "#34c759"
    readonly property bool showsRainbowRing: useInstagramRing && !isActive

    width: content.implicitWidth
    height: content.implicitHeight

    Column {
    id: content
    spacing: button.metrics.gap

    Item {
        id: disc
        anchors.horizontalCenter: parent.horizontalCenter
        width: button.buttonSize
        height: button.buttonSize
        scale: touch.pressed ? 0.9 : 1
        Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutBack } }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: button.isActive ? Qt.rgba(0.2, 0.78, 0.35, 0.3)
                                   : Qt.rgba(button.customColor.r, button.customColor.g, button.customColor.b, 0.15)
            border.width: button.showsRainbowRing ? 0 : 2.5
            border.color: Qt.rgba(button.customColor.r, button.customColor.g, button.customColor.b, 0.4)
        }
        Rectangle {
            id: ringMask
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 5
            border.color: "black"
            visible: false
        }
        LinearGradient {
            id: rainbow
            anchors.fill: parent
            visible: false
            start: Qt.point(0, height)
            end: Qt.point(width, 0)
            gradient: Gradient {
                GradientStop { position: 0.0; color: "yellow" }
                GradientStop { position: 0.25; color: "orange" }
                GradientStop { position: 0.5; color: "red" }
                GradientStop { position: 0.75; color: "#ff2d55" }
                GradientStop { position: 1.0; color: "purple" }
            }
        }
        OpacityMask {
            objectName: "instagramRing"
            anchors.fill: parent
            visible: button.showsRainbowRing
            source: rainbow
            maskSource: ringMask
        }
        SystemSymbol {
            anchors.centerIn: parent
            visible: button.isActive || (button.customLogo.toString() === "" && button.icon !== "")
            name: button.isActive && button.icon === "" ? "checkmark.seal.fill" : button.icon
            size: button.metrics.symbolSize * 1.2
            color: button.isActive ? button.activeGreen : button.customColor
        }
        Image {
            anchors.centerIn: parent
            visible: !button.isActive && button.customLogo.toString() !== ""
            source: button.customLogo
            width: button.metrics.logoSize
            height: button.metrics.logoSize
            fillMode: Image.PreserveAspectFit
        }
    }

    Text {
        objectName: button.objectName + "Title"
        anchors.horizontalCenter: parent.horizontalCenter
        text: button.title
        color: button.customColor
        font.pixelSize: button.metrics.titleSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }

    }

    MouseArea {
        id: touch
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.action()
    }
}
