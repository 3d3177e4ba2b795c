import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The row across the top of the editor: the template's name, paper and
// resolution, preview, zoom, grid, the four add buttons, undo and redo, and
// the two ways out.
Rectangle {
    id: toolbar
    signal chooseImage(bool forBackground)

    implicitHeight: row.implicitHeight + 16
    color: Qt.rgba(0, 0, 0, 0.85)

    component Divider: Rectangle {
        property real length: 30
        Layout.preferredWidth: 1
        Layout.preferredHeight: length
        color: "#55ffffff"
    }
    component Box: Rectangle {
        id: box
        property color tint
        property string header
        default property alias control: holder.data
        Layout.preferredHeight: 48
        Layout.preferredWidth: holder.childrenRect.width + 16
        radius: 7
        color: Qt.rgba(tint.r, tint.g, tint.b, 0.45)
        border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.9)
        border.width: 1.5
        Text {
            x: 8
            y: 5
            text: box.header
            color: Qt.rgba(1, 1, 1, 0.8)
            font.pixelSize: 9
            font.bold: true
        }
        Item {
            id: holder
            x: 8
            y: 19
        }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 10

        Text {
            objectName: "editorDesignName"
            text: TemplateEditor.designName
            color: "white"
            font.pixelSize: 20
            font.bold: true
        }
        Divider { length: 36 }
        Box {
            tint: "indigo"
            header: qsTranslate("Lumora", "FORMAT")
            Text {
                id: formatLabel
                objectName: "formatMenuButton"
                width: 140
                text: TemplateEditor.currentFormatLabel + "  ⇕"
                color: "white"
                font.pixelSize: 13
                elide: Text.ElideRight
                MouseArea { anchors.fill: parent; onClicked: formatMenu.popup(formatLabel, 0, formatLabel.height) }
            }
            Menu {
                id: formatMenu
                objectName: "formatMenu"
                Instantiator {
                    model: TemplateEditor.formatChoices
                    delegate: MenuItem {
                        required property var modelData
                        required property int index
                        text: modelData.label
                        onTriggered: TemplateEditor.selectFormat(index)
                    }
                    onObjectAdded: (index, object) => formatMenu.insertItem(index, object)
                    onObjectRemoved: (index, object) => formatMenu.removeItem(object)
                }
            }
        }
        Box {
            tint: "teal"
            header: qsTranslate("Lumora", "RÉSOLUTION")
            ComboBox {
                objectName: "resolutionPicker"
                width: 95
                height: 24
                font.pixelSize: 12
                model: ["300 DPI", "600 DPI"]
                currentIndex: TemplateEditor.resolutionIndex
                onActivated: (index) => TemplateEditor.setResolutionIndex(index)
            }
        }
        Divider { length: 36 }
        Item { Layout.fillWidth: true }

        EditorButton {
            objectName: "printPreviewButton"
            visible: TemplateEditor.isStrip
            text: qsTranslate("Lumora", "Aperçu Réel")
            tint: TemplateEditor.showPrintPreview ? "green" : "grey"
            onClicked: TemplateEditor.showPrintPreview = !TemplateEditor.showPrintPreview
        }
        Divider { visible: TemplateEditor.isStrip }

        Row {
            spacing: 4
            Text { text: "⊖"; color: "grey"; font.pixelSize: 15; anchors.verticalCenter: parent.verticalCenter }
            Slider {
                objectName: "editorZoomSlider"
                width: 80
                from: 0.2
                to: 3.0
                value: TemplateEditor.editorZoom
                onMoved: TemplateEditor.editorZoom = value
            }
        }
        Divider {}
        EditorButton {
            objectName: "gridToggle"
            text: "▦"
            fontSize: 16
            tint: "grey"
            checked: TemplateEditor.showGrid
            onClicked: TemplateEditor.showGrid = !TemplateEditor.showGrid
        }
        Divider {}
        EditorButton {
            objectName: "addBackgroundButton"
            text: qsTranslate("Lumora", "Fond")
            tint: "purple"
            onClicked: toolbar.chooseImage(true)
        }
        EditorButton {
            objectName: "addImageButton"
            text: qsTranslate("Lumora", "Image")
            tint: "orange"
            onClicked: toolbar.chooseImage(false)
        }
        EditorButton {
            objectName: "addPhotoButton"
            text: qsTranslate("Lumora", "Photo")
            tint: "#007AFF"
            onClicked: TemplateEditor.addPhotoSlot()
        }
        EditorButton {
            objectName: "addQRCodeButton"
            text: qsTranslate("Lumora", "QR Code")
            tint: "green"
            onClicked: TemplateEditor.addQRCode()
        }
        Divider {}
        Row {
            spacing: 4
            EditorButton {
                objectName: "undoButton"
                text: "↶"
                fontSize: 16
                enabled: TemplateEditor.canUndo
                toolTip: qsTranslate("Lumora", "Annuler (Ctrl+Z)")
                onClicked: TemplateEditor.undo()
            }
            EditorButton {
                objectName: "redoButton"
                text: "↷"
                fontSize: 16
                enabled: TemplateEditor.canRedo
                toolTip: qsTranslate("Lumora", "Rétablir (Ctrl+Maj+Z)")
                onClicked: TemplateEditor.redo()
            }
        }
        Divider {}
        EditorButton {
            objectName: "closeButton"
            text: qsTranslate("Lumora", "Fermer")
            tint: "red"
            prominent: true
            onClicked: TemplateEditor.requestClose()
        }
        EditorButton {
            objectName: "saveButton"
            text: qsTranslate("Lumora", "Sauvegarder")
            tint: "green"
            prominent: true
            bold: true
            onClicked: TemplateEditor.save()
        }
    }
}
