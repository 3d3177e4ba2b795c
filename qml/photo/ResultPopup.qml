import QtQuick
import Qt5Compat.GraphicalEffects

// The frame of a result popup: a full-window dimming layer that takes the
// taps outside the card (past the popup's first moments), and a centred dark
// card with rounded corners, a thin white outline and a coloured shadow,
// scaling in as it appears.
Item {
    id: popup
    property real dimOpacity: 0.6
    property real cardSpacing: 30
    property real cardPadding: 70
    property real cornerRadius: 50
    property real outlineOpacity: 0.4
    property real outlineWidth: 2
    property color shadowColor: "#80000000"
    property real shadowRadius: 50
    property real shadowOffset: 25
    property real enterScale: 0.8
    default property alias content: column.data
    signal dimmingTapped()
    signal cardTapped()

    anchors.fill: parent

    PopupBackdrop {
        objectName: popup.objectName + "Dimming"
        color: Qt.rgba(0, 0, 0, popup.dimOpacity)
        onTapped: popup.dimmingTapped()
    }

    Item {
        id: card
        anchors.centerIn: parent
        // Above anything a popup lays over its dimming, such as confetti.
        z: 1
        width: column.implicitWidth + 2 * popup.cardPadding
        height: column.implicitHeight + 2 * popup.cardPadding
        scale: 1
        opacity: 1
        Component.onCompleted: appear.start()
        ParallelAnimation {
            id: appear
            NumberAnimation { target: card; property: "scale"; from: popup.enterScale; to: 1; duration: 250; easing.type: Easing.OutBack }
            NumberAnimation { target: card; property: "opacity"; from: 0; to: 1; duration: 200 }
        }

        RectangularGlow {
            anchors.fill: parent
            anchors.topMargin: popup.shadowOffset
            anchors.bottomMargin: -popup.shadowOffset
            glowRadius: popup.shadowRadius / 2
            cornerRadius: popup.cornerRadius + glowRadius
            color: popup.shadowColor
        }
        Rectangle {
            anchors.fill: parent
            radius: popup.cornerRadius
            color: "#f21c1c1e"
            border.color: Qt.rgba(1, 1, 1, popup.outlineOpacity)
            border.width: popup.outlineWidth
            MouseArea {
                anchors.fill: parent
                onClicked: popup.cardTapped()
            }
        }
        Column {
            id: column
            anchors.centerIn: parent
            spacing: popup.cardSpacing
        }
    }
}
