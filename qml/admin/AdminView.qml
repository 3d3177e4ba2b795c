import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The admin panel's first controls: where the live picture comes from, the
// event's print templates, each opening the template editor, the camera
// recovery and the deletion of the account.
Item {
    objectName: "adminView"

    PlaceholderScreen {
        anchors.fill: parent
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
            Button {
                objectName: "deleteAccountButton"
                text: qsTranslate("Lumora", "Supprimer mon compte…")
                font.pixelSize: 18
                onClicked: DeleteAccountSheetModel.present()
            }
            Flow {
                objectName: "templatesEntry"
                Layout.preferredWidth: 560
                spacing: 8
                Label {
                    text: qsTranslate("Lumora", "Modèles")
                    color: "white"
                    font.pixelSize: 20
                }
                Repeater {
                    model: Settings.activeConfig.designs
                    delegate: Button {
                        required property var modelData
                        required property int index
                        objectName: "editTemplate" + index
                        text: modelData.name
                        font.pixelSize: 16
                        onClicked: TemplateEditor.open(modelData.id)
                    }
                }
            }
            RecoveryAdminPanel {
                objectName: "recoveryAdminPanel"
                Layout.preferredWidth: 560
            }
        }
    }

    TemplateEditorContainer {
        anchors.fill: parent
        visible: TemplateEditor.isOpen
    }

    DeleteAccountSheet {}
}
