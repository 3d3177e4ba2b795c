import QtQuick
import Lumora

// Where the admin panel shows the editor on the template it opened, or
// "Erreur" when the template is no longer in the event.
Rectangle {
    objectName: "templateEditorContainer"
    color: Qt.rgba(0.1, 0.1, 0.1, 1)

    Column {
        anchors.centerIn: parent
        visible: !TemplateEditor.designFound
        spacing: 16
        Text {
            objectName: "editorMissingDesign"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Lumora", "Erreur")
            color: "red"
            font.pixelSize: 24
        }
        EditorButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Lumora", "Fermer")
            tint: "red"
            prominent: true
            onClicked: TemplateEditor.closeWithoutSaving()
        }
    }
    Loader {
        anchors.fill: parent
        active: TemplateEditor.isOpen && TemplateEditor.designFound
        sourceComponent: TemplateEditorView {}
    }
}
