import QtQuick
import Qt5Compat.GraphicalEffects

// A plain button of the photo screens: a symbol and a text on a rounded
// background, drawn entirely from its label.
Item {
    id: button
    property string symbol
    property string text
    property real fontSize: 26
    property int fontWeight: Font.Bold
    property color textColor: "white"
    property color background: "#33ffffff"
    property var backgroundGradient: null
    property real horizontalPadding: 40
    property real verticalPadding: 20
    property real cornerRadius: 35
    property color outlineColor: "transparent"
    property real outlineWidth: 0
    property real spacing: 10
    property color shadowColor: "transparent"
    property real shadowRadius: 0
    property real shadowOffset: 0
    property bool symbolAfterText: false
    property bool enabled: true
    signal tapped()

    implicitWidth: label.implicitWidth + 2 * horizontalPadding
    implicitHeight: label.implicitHeight + 2 * verticalPadding
    width: implicitWidth
    height: implicitHeight

    RectangularGlow {
        anchors.fill: parent
        anchors.topMargin: button.shadowOffset
        anchors.bottomMargin: -button.shadowOffset
        visible: button.shadowRadius > 0
        glowRadius: button.shadowRadius / 2
        cornerRadius: button.cornerRadius + glowRadius
        color: button.shadowColor
    }
    Rectangle {
        anchors.fill: parent
        radius: button.cornerRadius
        color: button.background
        gradient: button.backgroundGradient
        border.color: button.outlineColor
        border.width: button.outlineWidth
    }
    Row {
        id: label
        anchors.centerIn: parent
        spacing: button.spacing
        layoutDirection: button.symbolAfterText ? Qt.RightToLeft : Qt.LeftToRight
        SystemSymbol {
            anchors.verticalCenter: parent.verticalCenter
            visible: button.symbol !== ""
            name: button.symbol
            size: button.fontSize * 1.2
            color: button.textColor
        }
        Text {
            objectName: button.objectName + "Label"
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: button.textColor
            font.pixelSize: button.fontSize
            font.weight: button.fontWeight
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: button.enabled
        onClicked: button.tapped()
    }
}
