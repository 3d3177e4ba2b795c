import QtQuick
import QtQuick.Layouts
import Lumora

// An irreversible action in red: a tap only asks; "Confirmer" runs it once.
AdminPressableButtonStyle {
    id: tile
    property string title
    property string symbol
    property string confirmMessage
    property bool showConfirm: false
    signal confirmed()

    Layout.fillWidth: true
    implicitHeight: Math.max(70, column.implicitHeight + 20)
    onClicked: showConfirm = true

    contentItem: Rectangle {
        radius: 12
        color: Qt.rgba(AdminColor.destructive.r, AdminColor.destructive.g, AdminColor.destructive.b,
                       tile.hovered ? 0.24 : 0.18)
        border.color: Qt.rgba(AdminColor.destructive.r, AdminColor.destructive.g, AdminColor.destructive.b, 0.4)
        ColumnLayout {
            id: column
            anchors.centerIn: parent
            width: parent.width - 16
            spacing: 4
            SystemSymbol {
                name: tile.symbol
                size: 28
                color: AdminColor.destructive
                Layout.alignment: Qt.AlignHCenter
            }
            Text {
                text: tile.title
                color: AdminColor.destructive
                font.pixelSize: AdminTypography.caption
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }

    AdminConfirmation {
        objectName: "destructiveConfirm"
        shown: tile.showConfirm
        title: tile.title
        message: tile.confirmMessage
        onCancelled: tile.showConfirm = false
        onConfirmed: {
            // Closed first, so a second tap on "Confirmer" finds nothing to run.
            if (!tile.showConfirm) return
            tile.showConfirm = false
            tile.confirmed()
        }
    }
}
