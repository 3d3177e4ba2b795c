import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// A screen whose real content comes later: its title over the live preview,
// and the way back home.
Item {
    id: screen
    property string title
    property string subtitle: qsTranslate("Lumora", "Écran en préparation")
    property bool showsHomeButton: true
    default property alias extraContent: extras.data

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width * 0.6, 720)
        height: column.implicitHeight + 64
        radius: 24
        color: "#cc101018"
        border.color: "#40ffffff"

        ColumnLayout {
            id: column
            anchors.centerIn: parent
            width: parent.width - 64
            spacing: 16

            Text {
                objectName: "screenTitle"
                Layout.fillWidth: true
                text: screen.title
                color: "white"
                font.pixelSize: 44
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            Text {
                objectName: "screenSubtitle"
                Layout.fillWidth: true
                text: screen.subtitle
                color: "#ccffffff"
                font.pixelSize: 22
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            GridLayout {
                id: extras
                Layout.alignment: Qt.AlignHCenter
                columns: 4
                columnSpacing: 12
                rowSpacing: 12
            }
            Button {
                objectName: "homeButton"
                Layout.alignment: Qt.AlignHCenter
                visible: screen.showsHomeButton
                text: qsTranslate("Lumora", "Retour à l'accueil")
                font.pixelSize: 20
                onClicked: Router.navigate(Router.AppMode.home)
            }
        }
    }
}
