import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Lumora

// The card's main action: purple to blue while it may be sent (grey
// otherwise), a spinner in place of its text while the account works.
AbstractButton {
    id: button
    property real u: 1
    // Drawn in colour; a form not yet complete draws it grey.
    property bool active: true

    Layout.fillWidth: true
    implicitHeight: 60 * u
    contentItem: Item {
        Text {
            objectName: button.objectName + "Label"
            anchors.centerIn: parent
            visible: !Auth.isLoading
            text: button.text
            color: "white"
            font.pixelSize: 17 * button.u
            font.weight: Font.DemiBold
        }
        Spinner {
            objectName: button.objectName + "Spinner"
            anchors.centerIn: parent
            visible: Auth.isLoading
            width: 24 * button.u
            height: width
        }
    }
    background: Rectangle {
        radius: 12 * button.u
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: button.active ? "#af52de" : Qt.rgba(0.56, 0.56, 0.58, 0.4) }
            GradientStop { position: 1; color: button.active ? "#0a84ff" : Qt.rgba(0.56, 0.56, 0.58, 0.4) }
        }
        layer.enabled: button.active
        layer.effect: DropShadow { radius: 10; verticalOffset: 5 * button.u; color: Qt.rgba(0.69, 0.32, 0.87, 0.5) }
    }
}
