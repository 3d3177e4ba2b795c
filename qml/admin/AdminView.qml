import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The admin panel's first controls: where the live picture comes from.
PlaceholderScreen {
    objectName: "adminView"
    title: qsTranslate("Lumora", "Administration")
    subtitle: Settings.activeEventName

    ColumnLayout {
        Layout.columnSpan: 4
        spacing: 12

        RowLayout {
            spacing: 12
            Label {
                text: qsTranslate("Lumora", "Source photo")
                color: "white"
                font.pixelSize: 20
            }
            ComboBox {
                id: source
                objectName: "photoSourceChoice"
                model: ["canon", "sony", "webcam"]
                currentIndex: Math.max(0, model.indexOf(Settings.activeConfig.photoSource))
                font.pixelSize: 18
                onActivated: Settings.setConfigValue("photoSource", currentText)
            }
        }
        RowLayout {
            spacing: 12
            Label {
                text: qsTranslate("Lumora", "Visée Canon en arrière-plan")
                color: "white"
                font.pixelSize: 20
            }
            Switch {
                objectName: "canonLiveViewSwitch"
                checked: Settings.activeConfig.canonEvfEnabled
                onToggled: Settings.setConfigValue("canonEvfEnabled", checked)
            }
        }
    }
}
