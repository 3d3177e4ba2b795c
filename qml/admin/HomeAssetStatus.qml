import QtQuick
import QtQuick.Layouts
import Lumora

// Under a picture's row: why its last import was refused, or that the file it
// names is gone.
Text {
    // The picture setting of the home-screen section.
    property string key
    readonly property var asset: HomeSection.assets[key] ?? ({ path: "", exists: false, url: "" })
    readonly property bool refused: HomeSection.importKey === key && HomeSection.importMessage.length > 0

    objectName: "status:" + key
    visible: text.length > 0
    text: refused ? HomeSection.importMessage
                  : asset.path.length > 0 && !asset.exists ? qsTranslate("Lumora", "⚠️ Fichier introuvable") : ""
    color: refused ? AdminColor.destructive : AdminColor.warning
    font.pixelSize: AdminTypography.caption
    wrapMode: Text.Wrap
    Layout.fillWidth: true
}
