import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The content of the account deletion sheet: the warnings, the failure's
// text, the acknowledgement and the two buttons; only the progress while
// the deletion runs.
Rectangle {
    id: sheet
    property real u: 1
    property bool deleting: false
    property bool failed: false
    property string failureText
    property bool acknowledged: false
    signal acknowledgedToggled(bool checked)
    signal deleteRequested()
    signal cancelRequested()

    // sRGB grey at a white level of 0.11.
    readonly property color sheetBackground: Qt.rgba(0.11, 0.11, 0.11, 1)

    implicitWidth: 480 * u
    implicitHeight: column.implicitHeight + 64 * u
    color: sheetBackground
    radius: 16 * u

    // The sheet's own area: a press beside its controls, or on a faded button,
    // ends here and never reaches what lies under the sheet.
    MouseArea {
        anchors.fill: parent
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 32 * sheet.u
        spacing: 20 * sheet.u

        SheetProgress {
            visible: sheet.deleting
            u: sheet.u
            title: qsTranslate("Lumora", "Suppression de votre compte…")
            detail: qsTranslate("Lumora", "Ne fermez pas l'application.")
        }

        ColumnLayout {
            visible: !sheet.deleting
            Layout.fillWidth: true
            spacing: 20 * sheet.u

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 12 * sheet.u
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 64 * sheet.u
                    Layout.preferredHeight: 64 * sheet.u
                    radius: width / 2
                    color: AdminColor.destructive
                    SystemSymbol {
                        anchors.centerIn: parent
                        name: "exclamationmark.triangle.fill"
                        size: 26 * sheet.u
                        font.weight: Font.DemiBold
                    }
                }
                Text {
                    objectName: "deleteTitle"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTranslate("Lumora", "Supprimer votre compte ?")
                    color: "white"
                    font.pixelSize: 24 * sheet.u
                    font.bold: true
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTranslate("Lumora", "Cette action est irréversible.")
                    color: AdminColor.destructive
                    font.pixelSize: 15 * sheet.u
                    font.bold: true
                }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: warnings.implicitHeight + 32 * sheet.u
                radius: 12 * sheet.u
                color: Qt.rgba(1, 0.23, 0.19, 0.12)
                border.width: 1
                border.color: Qt.rgba(1, 0.23, 0.19, 0.4)
                clip: true
                ColumnLayout {
                    id: warnings
                    anchors.fill: parent
                    anchors.margins: 16 * sheet.u
                    spacing: 12 * sheet.u
                    DeleteWarningRow {
                        u: sheet.u
                        icon: "photo.on.rectangle.angled"
                        text: qsTranslate("Lumora", "Vos événements, photos et vidéos sont effacés de nos serveurs.")
                    }
                    DeleteWarningRow {
                        u: sheet.u
                        icon: "qrcode"
                        text: qsTranslate("Lumora", "Vos galeries en ligne et leurs QR codes cessent de fonctionner.")
                    }
                    DeleteWarningRow {
                        u: sheet.u
                        icon: "clock.badge.xmark"
                        text: qsTranslate("Lumora", "Aucune récupération n'est possible, même en nous contactant.")
                    }
                }
            }

            Text {
                objectName: "deleteFailureText"
                visible: sheet.failed
                Layout.fillWidth: true
                text: sheet.failureText
                color: AdminColor.warning
                font.pixelSize: 13 * sheet.u
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }

            CheckBox {
                id: acknowledge
                objectName: "acknowledgeCheckBox"
                Layout.fillWidth: true
                implicitHeight: 60 * sheet.u
                checked: sheet.acknowledged
                onToggled: sheet.acknowledgedToggled(checked)
                text: qsTranslate("Lumora", "Je comprends que cette suppression est définitive.")
                font.pixelSize: 14 * sheet.u
                font.weight: Font.DemiBold
                palette.windowText: "white"
                indicator.width: 28 * sheet.u
                indicator.height: 28 * sheet.u
                contentItem: Text {
                    leftPadding: acknowledge.indicator.width + acknowledge.spacing
                    text: acknowledge.text
                    font: acknowledge.font
                    color: "white"
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8 * sheet.u
                BigSheetButton {
                    objectName: "confirmDeleteButton"
                    u: sheet.u
                    title: qsTranslate("Lumora", "Supprimer définitivement mon compte")
                    color: AdminColor.destructive
                    isEnabled: sheet.acknowledged
                    onClicked: sheet.deleteRequested()
                }
                BigSheetButton {
                    objectName: "cancelDeleteButton"
                    u: sheet.u
                    title: qsTranslate("Lumora", "Annuler")
                    color: Qt.rgba(1, 1, 1, 0.15)
                    onClicked: sheet.cancelRequested()
                }
            }
        }
    }
}
