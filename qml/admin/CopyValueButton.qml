import QtQuick
import QtQuick.Controls
import Lumora

// Copies its value to the clipboard and answers with a green checkmark for
// a moment; there is nothing to copy while the value is empty.
AdminPressableButtonStyle {
    id: button
    property string value
    readonly property bool copied: CopyValues.copiedValues.indexOf(value) >= 0
    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    enabled: value.length > 0
    implicitWidth: touch
    implicitHeight: touch
    Accessible.name: qsTranslate("Lumora", "Copier")
    ToolTip.visible: hovered
    ToolTip.text: qsTranslate("Lumora", "Copier")
    onClicked: CopyValues.copy(value)

    contentItem: Item {
        SystemSymbol {
            objectName: "copySymbol"
            anchors.centerIn: parent
            name: button.copied ? "checkmark" : "doc.on.doc"
            size: 22
            color: button.copied ? AdminColor.confirm : "white"
            opacity: button.enabled ? 1 : 0.35
        }
    }
}
