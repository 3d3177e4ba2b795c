import QtQuick
import QtQuick.Layouts
import Lumora

// An action that cannot be undone (a relaunch, a reboot): a red tile that
// only asks; "Confirmer" in the question runs the action, once.
AdminPressableButtonStyle {
    id: button
    property string title
    property string symbol
    property string confirmMessage
    property bool showConfirm: false
    signal confirmed()

    text: title
    Layout.fillWidth: true
    implicitHeight: Math.max(70, tile.implicitHeight + 20)
    onClicked: showConfirm = true

    background: AdminHoverHighlight {
        hovering: button.hovered
        cornerRadius: 12
    }
    contentItem: Rectangle {
        radius: 12
        color: Qt.rgba(AdminColor.destructive.r, AdminColor.destructive.g, AdminColor.destructive.b, 0.18)
        border.width: 1
        border.color: Qt.rgba(AdminColor.destructive.r, AdminColor.destructive.g, AdminColor.destructive.b, 0.4)
        ColumnLayout {
            id: tile
            anchors.centerIn: parent
            width: parent.width - 16
            spacing: 4
            SystemSymbol {
                name: button.symbol
                size: 26
                color: AdminColor.destructive
                Layout.alignment: Qt.AlignHCenter
            }
            Text {
                objectName: "destructiveTitle"
                text: button.text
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
        objectName: "destructiveConfirmation"
        shown: button.showConfirm
        title: button.text
        message: button.confirmMessage
        onCancelled: button.showConfirm = false
        onConfirmed: {
            // A second tap on the closing question must not act again.
            if (!button.showConfirm)
                return
            button.showConfirm = false
            button.confirmed()
        }
    }
}
