import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The operator's designer for one print template: toolbar, layers and
// properties on the left, the canvas on the right, the strip print preview
// and the editor's two questions over them.
Rectangle {
    id: editor
    objectName: "templateEditorView"
    color: Qt.rgba(0.15, 0.15, 0.15, 1)

    Shortcut { sequence: "Up"; onActivated: TemplateEditor.nudge(0, -1) }
    Shortcut { sequence: "Down"; onActivated: TemplateEditor.nudge(0, 1) }
    Shortcut { sequence: "Left"; onActivated: TemplateEditor.nudge(-1, 0) }
    Shortcut { sequence: "Right"; onActivated: TemplateEditor.nudge(1, 0) }
    Shortcut { sequence: "Ctrl+Z"; onActivated: TemplateEditor.undo() }
    Shortcut { sequence: "Ctrl+Shift+Z"; onActivated: TemplateEditor.redo() }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        EditorToolbar {
            Layout.fillWidth: true
            onChooseImage: (forBackground) => {
                imageChooser.forBackground = forBackground
                imageChooser.open()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            LayerSidebar { Layout.fillHeight: true }
            Rectangle { Layout.fillHeight: true; Layout.preferredWidth: 1; color: "#444" }
            EditorCanvas { Layout.fillWidth: true; Layout.fillHeight: true }
        }
    }

    PrintPreviewOverlay {
        anchors.fill: parent
        z: 2000
        visible: opacity > 0
        opacity: TemplateEditor.printPreviewShown ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
    }
    EditorConfirmation {
        objectName: "closeConfirmation"
        anchors.fill: parent
        z: 3000
        visible: TemplateEditor.showCloseConfirmation
        title: qsTranslate("Lumora", "Fermer sans sauvegarder ?")
        message: qsTranslate("Lumora", "Toutes les modifications non sauvegardées seront perdues.")
        confirmText: qsTranslate("Lumora", "Fermer sans sauvegarder")
        confirmTint: "red"
        onCancelled: TemplateEditor.cancelClose()
        onConfirmed: TemplateEditor.closeWithoutSaving()
    }
    EditorConfirmation {
        objectName: "formatConfirmation"
        anchors.fill: parent
        z: 3001
        visible: TemplateEditor.showFormatChangeConfirmation
        title: qsTranslate("Lumora", "Changer de format ?")
        message: TemplateEditor.formatChangeMessage
        confirmText: qsTranslate("Lumora", "Changer quand même")
        confirmTint: "orange"
        onCancelled: TemplateEditor.cancelFormatChange()
        onConfirmed: TemplateEditor.confirmFormatChange()
    }
    Rectangle {
        objectName: "editorError"
        visible: TemplateEditor.errorMessage !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        z: 3002
        width: Math.min(parent.width - 80, errorText.implicitWidth + 60)
        height: errorText.implicitHeight + 24
        radius: 10
        color: "#b00020"
        Text {
            id: errorText
            objectName: "editorErrorText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, editor.width - 140)
            text: TemplateEditor.errorMessage
            color: "white"
            font.pixelSize: 14
            wrapMode: Text.WordWrap
        }
        MouseArea { anchors.fill: parent; onClicked: TemplateEditor.dismissError() }
    }

    TouchFilePicker {
        id: imageChooser
        property bool forBackground: false
        title: qsTranslate("Lumora", "Choisir une image")
        accepts: "templatePictures"
        onChosen: file => TemplateEditor.imageChosen(file, forBackground)
    }
}
