import QtQuick
import Lumora

// One photo filter as a round gradient badge with its symbol and name.
Column {
    id: card
    // The filter's position in the filter list: normal, bw, sepia, chrome, fade.
    property int filter: 0
    property string name
    property bool isSelected: false

    readonly property var gradients: [["#0a84ff", "purple"], ["gray", "black"], ["#ccff9500", "#a2845e"],
                                      ["red", "orange"], ["#8030b0c7", "#cc8e8e93"]]
    readonly property var icons: ["camera.fill", "moon.stars.fill", "leaf.fill", "flame.fill", "clock.fill"]

    spacing: 8

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 70
        height: 70
        scale: card.isSelected ? 1.05 : 1
        Behavior on scale { NumberAnimation { duration: 300; easing.type: Easing.OutBack } }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            gradient: Gradient {
                orientation: Gradient.Vertical
                GradientStop { position: 0; color: card.gradients[card.filter][0] }
                GradientStop { position: 1; color: card.gradients[card.filter][1] }
            }
            rotation: -45
            border.width: 3
            border.color: card.isSelected ? "white" : "transparent"
        }
        SystemSymbol {
            anchors.centerIn: parent
            name: card.icons[card.filter]
            size: 32
        }
    }

    Text {
        objectName: "filterName"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 110
        text: card.name
        color: card.isSelected ? "white" : "gray"
        font.pixelSize: 17
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
