import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The booth's file chooser, made for a finger: full screen over the panel,
// large rows with thumbnails, the Pictures folder, the home folder and each
// USB stick one tap away. It offers only what the asking control accepts and
// hands the chosen file back through `chosen`.
Popup {
    id: picker
    property string title
    // "pictures", "media" (pictures and videos) or "templatePictures".
    property string accepts: "pictures"
    signal chosen(url file)

    readonly property real touch: Math.max(44, TouchSizes.minimum(width, height))

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    onAboutToShow: FilePicker.begin(accepts)

    background: Rectangle { color: AdminColor.background }

    contentItem: Loader {
        objectName: "touchFilePicker"
        active: picker.visible
        sourceComponent: ColumnLayout {
            spacing: picker.touch * 0.3

            RowLayout {
                spacing: 16
                Layout.fillWidth: true
                Layout.topMargin: picker.touch * 0.4
                Layout.leftMargin: picker.touch * 0.5
                Layout.rightMargin: picker.touch * 0.5
                Text {
                    objectName: "filePickerTitle"
                    text: picker.title
                    color: "white"
                    font.pixelSize: AdminTypography.sectionTitle + 4
                    font.bold: true
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                FilePickerButton {
                    objectName: "filePickerCancel"
                    symbol: "xmark"
                    title: qsTranslate("Lumora", "Annuler")
                    size: picker.touch * 1.1
                    onClicked: picker.close()
                }
            }

            Flow {
                objectName: "filePickerPlaces"
                spacing: 12
                Layout.fillWidth: true
                Layout.leftMargin: picker.touch * 0.5
                Layout.rightMargin: picker.touch * 0.5
                Repeater {
                    model: FilePicker.places
                    FilePickerButton {
                        required property var modelData
                        objectName: "place:" + modelData.name
                        symbol: ({ pictures: "photo.on.rectangle.fill", home: "house.fill",
                                   removable: "externaldrive.fill" })[modelData.kind]
                        title: modelData.name
                        current: FilePicker.currentPlace === modelData.path
                        size: picker.touch * 1.1
                        onClicked: FilePicker.openFolder(modelData.path)
                    }
                }
            }

            RowLayout {
                spacing: 16
                Layout.fillWidth: true
                Layout.leftMargin: picker.touch * 0.5
                Layout.rightMargin: picker.touch * 0.5
                FilePickerButton {
                    objectName: "filePickerUp"
                    symbol: "chevron.left"
                    title: qsTranslate("Lumora", "Dossier parent")
                    enabled: FilePicker.canGoUp
                    size: picker.touch * 1.1
                    onClicked: FilePicker.goUp()
                }
                Text {
                    objectName: "filePickerPath"
                    text: FilePicker.folderTitle
                    color: AdminColor.secondaryText
                    font.pixelSize: AdminTypography.label + 2
                    elide: Text.ElideLeft
                    Layout.fillWidth: true
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: picker.touch * 0.5
                Layout.rightMargin: picker.touch * 0.5
                Layout.bottomMargin: picker.touch * 0.4
                ListView {
                    objectName: "filePickerList"
                    anchors.fill: parent
                    clip: true
                    spacing: 8
                    model: FilePicker
                    boundsBehavior: Flickable.StopAtBounds
                    pressDelay: AdminMotion.scrollPressDelay
                    ScrollIndicator.vertical: ScrollIndicator {}
                    delegate: FilePickerRow {
                        width: ListView.view.width
                        size: picker.touch * 1.6
                        onClicked: {
                            const file = FilePicker.activate(index)
                            if (file.toString().length === 0) return
                            picker.chosen(file)
                            picker.close()
                        }
                    }
                }
                Text {
                    objectName: "filePickerMessage"
                    visible: FilePicker.message.length > 0
                    anchors.centerIn: parent
                    width: parent.width - 40
                    text: FilePicker.message
                    color: AdminColor.warning
                    font.pixelSize: AdminTypography.label + 4
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
