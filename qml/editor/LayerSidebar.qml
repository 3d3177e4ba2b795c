import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The left side of the editor: the layers front-most first, the selected
// slot's orientation and the properties of the selection, with the strip
// that folds it all away.
Row {
    id: sidebar
    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))
    // Wide enough for four fingertip buttons side by side (the rotations).
    readonly property real panelWidth: Math.max(280, touch * 5)

    Rectangle {
        id: panel
        objectName: "layerPanel"
        // Slides in from the left edge and fades, as the strip's toggle asks.
        width: TemplateEditor.isLayersPanelExpanded ? sidebar.panelWidth : 0
        opacity: TemplateEditor.isLayersPanelExpanded ? 1 : 0
        visible: width > 0
        clip: true
        height: sidebar.height
        color: Qt.rgba(0.1, 0.1, 0.1, 1)
        Behavior on width { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }

        ColumnLayout {
            anchors.right: parent.right
            width: sidebar.panelWidth
            height: parent.height
            spacing: 0
            Text {
                objectName: "layersTitle"
                Layout.margins: 10
                text: qsTranslate("Lumora", "Calques")
                color: "white"
                font.pixelSize: 16
                font.bold: true
            }
            ListView {
                id: layerList
                objectName: "layerList"
                Layout.fillWidth: true
                Layout.leftMargin: 6
                Layout.rightMargin: 6
                Layout.preferredHeight: Math.min(contentHeight, sidebar.height * 0.4)
                clip: true
                spacing: 2
                boundsBehavior: Flickable.StopAtBounds
                pressDelay: AdminMotion.scrollPressDelay
                model: TemplateEditor.layers
                delegate: LayerRow {}
            }
            PhotoOrientationSection { Layout.fillWidth: true }
            // Follows a drag by mouse or finger; a drag that starts on a field
            // or a button scrolls, since the press reaches them only once the
            // finger has rested.
            Flickable {
                objectName: "propertiesScroll"
                visible: TemplateEditor.selected.exists !== undefined
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentWidth: width
                contentHeight: properties.implicitHeight
                flickableDirection: Flickable.VerticalFlick
                boundsBehavior: Flickable.StopAtBounds
                pressDelay: AdminMotion.scrollPressDelay
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                PropertiesPanel { id: properties; width: sidebar.panelWidth - 16 }
            }
            Item { Layout.fillHeight: true; visible: TemplateEditor.selected.exists === undefined }
        }
    }
    Rectangle {
        width: sidebar.touch
        height: sidebar.height
        color: Qt.rgba(0.12, 0.12, 0.12, 1)
        Rectangle {
            objectName: "layersToggle"
            anchors.centerIn: parent
            width: sidebar.touch
            height: sidebar.touch * 1.5
            radius: 4
            color: Qt.rgba(0.25, 0.25, 0.25, 1)
            Text {
                anchors.centerIn: parent
                text: TemplateEditor.isLayersPanelExpanded ? "‹" : "›"
                color: "white"
                font.pixelSize: 22
                font.bold: true
            }
            MouseArea {
                anchors.fill: parent
                onClicked: TemplateEditor.isLayersPanelExpanded = !TemplateEditor.isLayersPanelExpanded
            }
        }
    }
}
