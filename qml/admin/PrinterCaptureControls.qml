import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The page set-up captures of one printer row: a button per paper format the
// row serves, with what is stored for the chosen printer and the last result.
ColumnLayout {
    id: controls
    property var captures: []
    property bool blocked: false
    property real touch: 44
    spacing: 8

    Repeater {
        model: controls.captures.length
        delegate: Flow {
            required property int index
            readonly property var capture: controls.captures[index] || ({})
            Layout.fillWidth: true
            spacing: 12
            AdminHeaderButton {
                objectName: "configure:" + parent.capture.target
                symbol: "printer.fill"
                title: parent.capture.title || ""
                tint: "#32ade6"
                fillOpacity: 0.25
                rowHeight: controls.touch
                enabled: !parent.capture.busy && !controls.blocked
                opacity: enabled ? 1 : 0.5
                onClicked: PrinterSettings.configure(parent.capture.target)
            }
            BusyIndicator {
                visible: parent.capture.busy === true
                running: visible
                width: controls.touch
                height: controls.touch
            }
            Row {
                visible: (parent.capture.configured || "").length > 0
                height: controls.touch
                spacing: 6
                SystemSymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "checkmark.seal.fill"
                    size: 18
                    color: AdminColor.confirm
                }
                Text {
                    objectName: "configured:" + parent.parent.capture.target
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.parent.capture.configured || ""
                    color: AdminColor.confirm
                    font.pixelSize: AdminTypography.caption
                }
            }
            Text {
                objectName: "feedback:" + parent.capture.target
                visible: text.length > 0
                height: controls.touch
                verticalAlignment: Text.AlignVCenter
                text: parent.capture.feedback || ""
                color: AdminColor.secondaryText
                font.pixelSize: AdminTypography.caption
            }
        }
    }
}
