import QtQuick
import Lumora

// How the camera will be held for the selected photo slot.
Column {
    id: section
    readonly property var choices: [
        { text: qsTranslate("Lumora", "Auto (selon format du cadre)"), value: "auto" },
        { text: qsTranslate("Lumora", "Forcer Portrait"), value: "portrait" },
        { text: qsTranslate("Lumora", "Forcer Portrait Inversé"), value: "portrait_inverted" },
        { text: qsTranslate("Lumora", "Forcer Paysage"), value: "landscape" }
    ]
    readonly property string current: TemplateEditor.selected.orientation ?? "auto"

    objectName: "photoOrientationSection"
    visible: TemplateEditor.selected.isPhoto === true
    width: parent ? parent.width : 280

    Rectangle { width: parent.width; height: 1; color: "#444" }
    Rectangle {
        width: parent.width
        height: inner.implicitHeight + 20
        color: Qt.rgba(1, 0.65, 0, 0.12)
        Column {
            id: inner
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 6
            Row {
                spacing: 5
                CameraIcon { size: 12; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    objectName: "orientationTitle"
                    text: qsTranslate("Lumora", "Orientation physique de l'appareil")
                    color: "orange"
                    font.pixelSize: 12
                    font.bold: true
                }
            }
            AdminPicker {
                objectName: "orientationPicker"
                width: parent.width
                options: section.choices
                enabled: TemplateEditor.selected.isLocked !== true
                opacity: enabled ? 1 : 0.45
                selectedValue: section.current
                onChosen: value => TemplateEditor.setSelectedOrientation(value)
            }
        }
    }
    Rectangle { width: parent.width; height: 1; color: "#444" }
}
