import QtQuick
import Lumora

// "Nouvelle photo", which shakes 7 pt left and right four times then rests
// 2 s, and "Terminer": side by side in the dock along the bottom, one above
// the other in the dock beside the design. A `prefix` names the controls of
// the dock beside ("sideFinishButton").
Grid {
    id: buttons
    property PhotoSessionModel session
    property bool stacked: false
    property string prefix
    property bool wiggles: true

    function named(name) { return prefix === "" ? name : prefix + name.charAt(0).toUpperCase() + name.slice(1) }

    columns: stacked ? 1 : 2
    columnSpacing: 39
    rowSpacing: 24
    horizontalItemAlignment: Grid.AlignHCenter
    verticalItemAlignment: Grid.AlignVCenter

    property real newPhotoWiggle: 0
    SequentialAnimation on newPhotoWiggle {
        running: buttons.wiggles && buttons.visible
        loops: Animation.Infinite
        PauseAnimation { duration: 2000 }
        SequentialAnimation {
            loops: 4
            NumberAnimation { to: 7; duration: 70; easing.type: Easing.InOutQuad }
            NumberAnimation { to: -7; duration: 70; easing.type: Easing.InOutQuad }
        }
        NumberAnimation { to: 0; duration: 70; easing.type: Easing.InOutQuad }
    }

    Item {
        width: newPhoto.width
        height: newPhoto.height
        LabelButton {
            id: newPhoto
            objectName: buttons.named("newPhotoButton")
            x: buttons.newPhotoWiggle
            text: qsTranslate("Lumora", "Nouvelle photo")
            fontSize: 22
            fontWeight: Font.Black
            horizontalPadding: 30
            verticalPadding: 22
            cornerRadius: 30
            background: "#d90a84ff"
            shadowColor: "#590a84ff"
            shadowRadius: 12
            shadowOffset: 5
            onTapped: buttons.session.startNewPhoto()
        }
    }
    LabelButton {
        objectName: buttons.named("finishButton")
        symbol: "checkmark.circle.fill"
        symbolAfterText: true
        text: qsTranslate("Lumora", "Terminer")
        fontSize: 30
        fontWeight: Font.Black
        spacing: 12
        textColor: "black"
        background: "white"
        horizontalPadding: 44
        verticalPadding: 33
        cornerRadius: 44
        shadowColor: "#33000000"
        shadowRadius: 12
        shadowOffset: 6
        onTapped: buttons.session.finishSession()
    }
}
