import QtQuick
import QtQuick.Layouts

// A sheet's work under way: a large white spinner, its title and a detail.
ColumnLayout {
    id: progress
    property real u: 1
    property string title
    property string detail

    Layout.fillWidth: true
    Layout.topMargin: 20 * u
    Layout.bottomMargin: 20 * u
    spacing: 16 * u
    Spinner {
        objectName: "sheetSpinner"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: 48 * progress.u
        Layout.preferredWidth: 48 * progress.u
        Layout.topMargin: 8 * progress.u
        Layout.bottomMargin: 8 * progress.u
    }
    Text {
        objectName: "sheetProgressTitle"
        Layout.fillWidth: true
        text: progress.title
        color: "white"
        font.pixelSize: 18 * progress.u
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
    Text {
        Layout.fillWidth: true
        visible: progress.detail !== ""
        text: progress.detail
        color: "#8e8e93"
        font.pixelSize: 13 * progress.u
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
    }
}
