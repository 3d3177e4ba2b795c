import QtQuick
import QtQuick.Controls
import Lumora

// The account deletion sheet over the admin panel: modal, it takes every
// touch. Escape closes it, except while the deletion runs; a touch beside it
// does not, as a guest's stray tap must not end the operator's decision.
Popup {
    id: popup
    objectName: "deleteAccountSheet"
    readonly property real u: parent ? TouchSizes.minimum(parent.width, parent.height) / 60 : 1

    anchors.centerIn: parent
    modal: true
    padding: 0
    width: contentItem.implicitWidth
    height: contentItem.implicitHeight
    closePolicy: DeleteAccountSheetModel.isDeleting ? Popup.NoAutoClose : Popup.CloseOnEscape
    onClosed: DeleteAccountSheetModel.dismiss()
    background: null
    Overlay.modal: Rectangle { color: "#99000000" }

    Component.onCompleted: if (DeleteAccountSheetModel.isPresented) open()
    Connections {
        target: DeleteAccountSheetModel
        function onIsPresentedChanged() {
            if (DeleteAccountSheetModel.isPresented) popup.open()
            else popup.close()
        }
    }

    contentItem: DeleteAccountView {
        u: popup.u
        deleting: DeleteAccountSheetModel.isDeleting
        failed: DeleteAccountSheetModel.hasFailed
        failureText: DeleteAccountSheetModel.failureText
        acknowledged: DeleteAccountSheetModel.acknowledged
        onAcknowledgedToggled: (checked) => DeleteAccountSheetModel.acknowledged = checked
        onDeleteRequested: DeleteAccountSheetModel.deleteAccount()
        onCancelRequested: DeleteAccountSheetModel.dismiss()
    }
}
