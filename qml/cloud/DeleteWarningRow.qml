import QtQuick
import QtQuick.Layouts
import Lumora

// One consequence of deleting the account: a red symbol and its sentence.
RowLayout {
    id: row
    property real u: 1
    property string icon
    property string text

    Layout.fillWidth: true
    spacing: 12 * u
    SystemSymbol {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: 22 * row.u
        name: row.icon
        size: 15 * row.u
        font.weight: Font.DemiBold
        color: AdminColor.destructive
    }
    Text {
        Layout.fillWidth: true
        text: row.text
        color: "white"
        font.pixelSize: 14 * row.u
        font.bold: true
        wrapMode: Text.WordWrap
    }
}
