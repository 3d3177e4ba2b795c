import QtQuick
import QtQuick.Controls
import Lumora

// Asks the guest's public consent before a result goes to the event's
// Instagram account, then shows the publication under way.
ResultPopup {
    id: popup
    objectName: "instagramConfirmationPopup"
    property bool isSharing: false
    property string consentText
    property string accountText
    signal refused()
    signal publish()
    dimOpacity: 0.8
    cardPadding: 50
    cornerRadius: 40
    outlineWidth: 1.5
    shadowColor: "#33ff2d55"
    shadowRadius: 40
    shadowOffset: 20
    onDimmingTapped: refused()

    SystemSymbol {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "camera.macro"
        size: 72
        color: "#ff2d55"
    }
    Column {
        objectName: "instagramProgress"
        visible: popup.isSharing
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 25
        BusyIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            running: parent.visible
            width: 100
            height: 100
            palette.dark: "#ff2d55"
            palette.text: "#ff2d55"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 10
            text: qsTranslate("Lumora", "Publication en cours...")
            color: "white"
            font.pixelSize: 28
            font.bold: true
        }
    }
    Text {
        objectName: "instagramTitle"
        visible: !popup.isSharing
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTranslate("Lumora", "Partager sur Instagram ?")
        color: "white"
        font.pixelSize: 30
        font.bold: true
    }
    Column {
        visible: !popup.isSharing
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 5
        Text {
            objectName: "instagramConsent"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 800)
            text: popup.consentText
            color: "gray"
            font.pixelSize: 24
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            objectName: "instagramAccount"
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 5
            text: popup.accountText
            color: "#ff2d55"
            font.pixelSize: 32
            font.weight: Font.Black
        }
    }
    Row {
        visible: !popup.isSharing
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        LabelButton {
            objectName: "instagramRefuseButton"
            text: qsTranslate("Lumora", "Refuser")
            fontSize: 24
            horizontalPadding: 30
            verticalPadding: 18
            cornerRadius: 30
            onTapped: popup.refused()
        }
        LabelButton {
            objectName: "instagramPublishButton"
            symbol: "paperplane.fill"
            text: qsTranslate("Lumora", "Oui, publier")
            fontSize: 24
            horizontalPadding: 30
            verticalPadding: 18
            cornerRadius: 30
            backgroundGradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: "#e6ffcc00" }
                GradientStop { position: 0.25; color: "#e6ff9500" }
                GradientStop { position: 0.5; color: "#e6ff3b30" }
                GradientStop { position: 0.75; color: "#e6ff2d55" }
                GradientStop { position: 1.0; color: "#e6af52de" }
            }
            shadowColor: "#66ff2d55"
            shadowRadius: 10
            shadowOffset: 5
            onTapped: popup.publish()
        }
    }
}
