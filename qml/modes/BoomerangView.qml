import QtQuick
import QtQuick.Controls
import Lumora

// The boomerang mode: each visit gets its own model, whose steps this screen
// draws over the live camera preview; leaving the screen tells the model, so
// that nothing of the visit runs on.
Item {
    id: screen
    objectName: "boomerangView"

    readonly property BoomerangViewModel model: Boomerangs.newVisit()
    readonly property int step: model.currentStep

    Component.onDestruction: model.viewDisappeared()

    Loader {
        anchors.fill: parent
        active: screen.step === BoomerangViewModel.processing
        sourceComponent: Item {
            objectName: "processingStep"
            Rectangle { anchors.fill: parent; color: "#b3000000" }
            Rectangle { anchors.fill: parent; color: "#1c1c1e"; opacity: 0.6 }
            Column {
                anchors.centerIn: parent
                spacing: 30
                BusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    running: true
                    scale: 2.5
                    palette.dark: "#ff9500"
                    palette.text: "#ff9500"
                }
                Text {
                    objectName: "processingText"
                    text: qsTranslate("Lumora", "Création du Boomerang avec le design...")
                    color: "white"
                    font.pixelSize: 28
                    font.bold: true
                }
            }
        }
    }
}
