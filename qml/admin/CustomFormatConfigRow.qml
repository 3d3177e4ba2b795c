import QtQuick
import QtQuick.Layouts
import Lumora

// One custom paper format: its name and size, its printer, page set-up,
// scale and margins, and its deletion.
ColumnLayout {
    id: row
    property var entry: ({})
    property real touch: 44
    spacing: 8
    Layout.fillWidth: true

    RowLayout {
        Layout.fillWidth: true
        Text {
            objectName: "customHeader:" + (row.entry.key || "")
            text: row.entry.header || ""
            color: "white"
            font.pixelSize: AdminTypography.cardTitle
            font.bold: true
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        AdminIconButton {
            objectName: "deleteCustomFormat:" + (row.entry.key || "")
            symbol: "trash"
            color: AdminColor.destructive
            size: Math.max(36, row.touch)
            onClicked: PrinterSettings.deleteCustomFormat(row.entry.key)
        }
    }
    Text {
        visible: (row.entry.problem || "").length > 0
        text: row.entry.problem || ""
        color: AdminColor.warning
        font.pixelSize: AdminTypography.caption
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    AdminPicker {
        objectName: "printerPicker:" + (row.entry.key || "")
        options: PrinterSettings.printers
        selectedValue: row.entry.printer || ""
        placeholder: ""
        Layout.fillWidth: true
        onChosen: value => PrinterSettings.choosePrinter(row.entry.key, value)
    }
    ColumnLayout {
        visible: row.entry.showsControls === true
        spacing: 8
        Layout.fillWidth: true
        PrinterCaptureControls {
            captures: row.entry.captures || []
            blocked: (row.entry.problem || "").length > 0
            touch: row.touch
            Layout.fillWidth: true
        }
        FormatAdjustments {
            entry: row.entry
            showTitle: false
            touch: row.touch
        }
    }
}
