import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// A question before an action that cannot be undone: "Annuler" or the
// action. While it shows, nothing beneath it takes a touch.
Popup {
    id: confirmation
    property bool shown
    property string title
    property string message
    property string confirmText: qsTranslate("Lumora", "Confirmer")
    signal cancelled()
    signal confirmed()

    readonly property real touch: Math.max(44, TouchSizes.minimum(Overlay.overlay ? Overlay.overlay.width : 0,
                                                                   Overlay.overlay ? Overlay.overlay.height : 0))

    onShownChanged: shown ? open() : close()
    Component.onCompleted: if (shown) open()
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(520, (parent ? parent.width : 520) - 40)
    modal: true
    // The whole window darkens: the question stands over all of it, sidebar
    // included, rather than reading as a box dropped across the sidebar's edge.
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.5) }
    closePolicy: Popup.CloseOnEscape
    padding: 24
    onClosed: if (shown) cancelled()

    background: Rectangle {
        radius: 16
        color: "#2a2a34"
        border.color: Qt.rgba(1, 1, 1, 0.15)
    }

    contentItem: ColumnLayout {
        spacing: 16
        Text {
            objectName: "confirmationTitle"
            text: confirmation.title
            color: "white"
            font.pixelSize: AdminTypography.cardTitle
            font.bold: true
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            objectName: "confirmationMessage"
            text: confirmation.message
            color: AdminColor.secondaryText
            font.pixelSize: AdminTypography.label
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            AdminConfirmationButton {
                objectName: "confirmationCancel"
                text: qsTranslate("Lumora", "Annuler")
                fill: Qt.rgba(1, 1, 1, 0.12)
                rowHeight: confirmation.touch
                onClicked: confirmation.cancelled()
            }
            AdminConfirmationButton {
                objectName: "confirmationConfirm"
                text: confirmation.confirmText
                fill: AdminColor.destructive
                rowHeight: confirmation.touch
                onClicked: confirmation.confirmed()
            }
        }
    }
}
