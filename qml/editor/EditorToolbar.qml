import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The row across the top of the editor: the template's name, paper and
// resolution, preview, zoom, grid, the four add buttons, undo and redo, and
// the two ways out; on a narrow screen it wraps onto a second line.
Rectangle {
    id: toolbar
    signal chooseImage(bool forBackground)

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    implicitHeight: row.implicitHeight + 16
    color: Qt.rgba(0, 0, 0, 0.85)

    component Divider: Rectangle {
        property real length: 30
        width: 1
        height: length
        color: "#55ffffff"
    }
    component Box: Rectangle {
        id: box
        property color tint
        property string header
        default property alias control: holder.data
        height: holder.childrenRect.height + 23
        width: holder.childrenRect.width + 16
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
            height: childrenRect.height
        }
    }

    Flow {
        id: row
        x: 12
        y: 8
        width: toolbar.width - 24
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
                objectName: "formatMenuButton"
                width: 140
                height: toolbar.touch
                verticalAlignment: Text.AlignVCenter
                text: TemplateEditor.currentFormatLabel + "  ⇕"
                color: "white"
                font.pixelSize: 13
                elide: Text.ElideRight
                MouseArea { anchors.fill: parent; onClicked: TemplateEditor.openFormatSheet() }
            }
        }
        Box {
            tint: "teal"
            header: qsTranslate("Lumora", "RÉSOLUTION")
            AdminPicker {
                objectName: "resolutionPicker"
                width: 150
                options: [{ value: "0", text: "300 DPI" }, { value: "1", text: "600 DPI" }]
                selectedValue: String(TemplateEditor.resolutionIndex)
                onChosen: value => TemplateEditor.setResolutionIndex(Number(value))
            }
        }
        Divider { length: 36 }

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
            AdminSlider {
                objectName: "editorZoomSlider"
                width: toolbar.touch * 3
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
            onClicked: if (TemplateEditor.mayChangeBackground()) toolbar.chooseImage(true)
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
