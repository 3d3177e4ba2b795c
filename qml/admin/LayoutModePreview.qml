import QtQuick
import QtQuick.Layouts

// The small drawing of a template layout: three cards side by side, three
// stacked, or a grid of four.
Item {
    id: preview
    property int mode: 0
    implicitWidth: 90
    implicitHeight: 58

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.06)
    }
    Grid {
        anchors.centerIn: parent
        columns: preview.mode === 0 ? 3 : (preview.mode === 1 ? 1 : 2)
        spacing: 5
        Repeater {
            model: preview.mode === 2 ? 4 : 3
            delegate: Rectangle {
                width: preview.mode === 0 ? 18 : (preview.mode === 1 ? 68 : 25)
                height: preview.mode === 0 ? 40 : (preview.mode === 1 ? 13 : 25)
                radius: 4
                color: Qt.rgba(1, 1, 1, 0.45)
            }
        }
    }
}
