import QtQuick
import QtQuick.Layouts
import Lumora

// One paper format's printer: the picker over the system's queues and, when
// the row needs one, the capture of its page set-up.
ColumnLayout {
    id: row
    property var entry: ({})
    property real touch: 44
    spacing: 8
    Layout.fillWidth: true

    Text {
        text: row.entry.title || ""
        color: "white"
        font.pixelSize: AdminTypography.cardTitle
        font.bold: true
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
    PrinterCaptureControls {
        visible: row.entry.showsControls === true
        captures: row.entry.captures || []
        touch: row.touch
        Layout.fillWidth: true
    }
}
