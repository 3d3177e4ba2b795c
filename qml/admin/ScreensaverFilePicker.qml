import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// One screensaver medium: a button that opens the touch file picker, then the
// chosen file's name with a cross that empties the setting (the file stays),
// and why the last file chosen here was refused.
ColumnLayout {
    id: picker
    property string label
    property string currentPath
    // "custom", "placeholder" or "branding".
    property string subfolder

    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))
    readonly property bool fileThere: ScreensaverSection.fileExists(currentPath)

    spacing: 8
    Layout.fillWidth: true

    AdminPressableButtonStyle {
        objectName: "choose:" + picker.subfolder
        enabled: !ScreensaverSection.mediaImport.isImporting
        implicitHeight: picker.touch
        implicitWidth: chooseRow.implicitWidth + 32
        onClicked: chooser.open()
        contentItem: Rectangle {
            radius: 10
            color: Qt.rgba(1, 1, 1, 0.08)
            border.color: Qt.rgba(1, 1, 1, 0.2)
            RowLayout {
                id: chooseRow
                anchors.centerIn: parent
                spacing: 8
                SystemSymbol { name: "folder.fill"; size: 22; color: "white" }
                Text {
                    text: picker.label
                    color: "white"
                    font.pixelSize: AdminTypography.label
                }
            }
        }
    }
    Text {
        objectName: "nothingChosen:" + picker.subfolder
        visible: picker.currentPath.length === 0
        text: qsTranslate("Lumora", "Aucun fichier choisi.")
        color: AdminColor.warning
        font.pixelSize: AdminTypography.caption
    }
    RowLayout {
        objectName: "chosen:" + picker.subfolder
        visible: picker.currentPath.length > 0
        spacing: 6
        Layout.fillWidth: true
        SystemSymbol {
            name: picker.fileThere ? "checkmark.circle.fill" : "exclamationmark.triangle.fill"
            size: 22
            color: picker.fileThere ? AdminColor.confirm : AdminColor.warning
        }
        Text {
            objectName: "chosenName:" + picker.subfolder
            text: ScreensaverSection.fileName(picker.currentPath)
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.caption
            elide: Text.ElideMiddle
            Layout.fillWidth: true
        }
        AdminIconButton {
            objectName: "clear:" + picker.subfolder
            symbol: "xmark.circle.fill"
            color: AdminColor.destructive
            onClicked: ScreensaverSection.clearMedia(picker.subfolder)
        }
    }

    Text {
        objectName: "importMessage:" + picker.subfolder
        visible: ScreensaverSection.importUse === picker.subfolder && text.length > 0
        text: ScreensaverSection.mediaImport.message
        color: AdminColor.destructive
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    TouchFilePicker {
        id: chooser
        title: picker.label
        accepts: "media"
        onChosen: file => ScreensaverSection.chooseMedia(picker.subfolder, file)
    }
}
