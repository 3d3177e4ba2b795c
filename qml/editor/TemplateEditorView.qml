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

    // The paper formats a template can take, as a list a finger runs down:
    // the standard formats, then the event's own, the current one ticked. A
    // tap on a row chooses it; a tap beside the card or on "Annuler" leaves
    // the format as it was.
    component FormatSheet: Item {
        id: sheet
        readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))
        readonly property int customStart: TemplateEditor.formatChoices.findIndex(c => c.startsGroup)

        objectName: "formatSheet"

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.6)
            MouseArea { anchors.fill: parent; onClicked: TemplateEditor.closeFormatSheet() }
        }
        Rectangle {
            id: card
            anchors.centerIn: parent
            width: Math.min(parent.width - 40, Math.max(460, sheet.touch * 8))
            height: Math.min(parent.height - 40, column.implicitHeight + 48)
            radius: 16
            color: "#23232e"
            border.color: Qt.rgba(1, 1, 1, 0.15)
            MouseArea { anchors.fill: parent }

            ColumnLayout {
                id: column
                anchors.fill: parent
                anchors.margins: 24
                spacing: 12
                Text {
                    text: qsTranslate("Lumora", "Format du papier")
                    color: "white"
                    font.pixelSize: AdminTypography.sectionTitle
                    font.bold: true
                }
                Flickable {
                    objectName: "formatSheetList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: rows.implicitHeight
                    contentHeight: rows.implicitHeight
                    clip: true
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    pressDelay: AdminMotion.scrollPressDelay
                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                    ColumnLayout {
                        id: rows
                        width: parent.width
                        spacing: 2
                        Repeater {
                            model: TemplateEditor.formatChoices
                            delegate: ColumnLayout {
                                id: choice
                                required property var modelData
                                required property int index
                                readonly property bool current: TemplateEditor.currentFormatChoice === index
                                spacing: 2
                                Layout.fillWidth: true
                                Text {
                                    visible: choice.index === sheet.customStart
                                    text: qsTranslate("Lumora", "FORMATS PERSONNALISÉS")
                                    color: AdminColor.secondaryText
                                    font.pixelSize: AdminTypography.caption
                                    font.bold: true
                                    Layout.topMargin: 8
                                }
                                AdminPressableButtonStyle {
                                    id: row
                                    objectName: "formatChoice" + choice.index
                                    implicitHeight: sheet.touch
                                    Layout.fillWidth: true
                                    onClicked: TemplateEditor.selectFormat(choice.index)
                                    contentItem: Rectangle {
                                        radius: 8
                                        color: choice.current ? Qt.rgba(0.04, 0.52, 1, 0.25) : "transparent"
                                        RowLayout {
                                            anchors.fill: parent
                                            anchors.leftMargin: 10
                                            spacing: 10
                                            SystemSymbol {
                                                name: choice.current ? "checkmark.circle.fill" : "circle"
                                                size: 22
                                                color: choice.current ? AdminColor.primary : AdminColor.secondaryText
                                            }
                                            Text {
                                                text: choice.modelData.label
                                                color: "white"
                                                font.pixelSize: AdminTypography.label
                                                elide: Text.ElideRight
                                                Layout.fillWidth: true
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
                AdminHeaderButton {
                    objectName: "formatSheetCancel"
                    symbol: "xmark"
                    title: qsTranslate("Lumora", "Annuler")
                    rowHeight: sheet.touch
                    onClicked: TemplateEditor.closeFormatSheet()
                }
            }
        }
    }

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
    FormatSheet {
        anchors.fill: parent
        z: 2500
        visible: TemplateEditor.showFormatSheet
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
