import QtQuick
import QtQuick.Layouts
import Lumora

// One picture of the home screen chosen by the operator: its name, the
// chooser's button, then the picture with its trash, or the standard design.
Rectangle {
    id: row
    property string title
    // The picture setting of the home-screen section, e.g. "btnPhotoPath".
    property string key
    signal choose()

    // Empty until the key is given.
    readonly property var asset: HomeSection.assets[key] ?? ({ path: "", exists: false, url: "" })
    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    objectName: "uploader:" + key
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 20
    radius: 8
    color: Qt.rgba(1, 1, 1, 0.05)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 10
        spacing: 6
        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Text {
                text: row.title
                color: "white"
                font.bold: true
                font.pixelSize: AdminTypography.label
                wrapMode: Text.Wrap
                Layout.preferredWidth: 150
            }
            AdminImportButton {
                objectName: "choose:" + row.key
                title: qsTranslate("Lumora", "Choisir l'image")
                rowHeight: row.touch
                enabled: !HomeSection.assetImport.isImporting
                onClicked: row.choose()
            }
            HomeAssetThumbnail { asset: row.asset }
            Text {
                objectName: "standard:" + row.key
                visible: row.asset.path.length === 0
                text: qsTranslate("Lumora", "Design standard")
                color: AdminColor.secondaryText
                font.pixelSize: AdminTypography.label
            }
            Item { Layout.fillWidth: true }
            AdminIconButton {
                objectName: "clear:" + row.key
                visible: row.asset.path.length > 0
                symbol: "trash.fill"
                color: AdminColor.destructive
                onClicked: HomeSection.clearAsset(row.key)
            }
        }
        HomeAssetStatus { key: row.key }
    }
}
