import QtQuick

// Cross-fades from one screen to the next over 0.5 s, ease in and out.
Item {
    id: routed
    property url source

    property bool frontIsA: true

    onSourceChanged: {
        const incoming = frontIsA ? b : a
        const outgoing = frontIsA ? a : b
        incoming.source = source
        incoming.opacity = 0
        incoming.z = 1
        outgoing.z = 0
        frontIsA = !frontIsA
        fadeIn.target = incoming
        fadeOut.target = outgoing
        fade.restart()
    }

    Loader { id: a; anchors.fill: parent }
    Loader { id: b; anchors.fill: parent }

    ParallelAnimation {
        id: fade
        NumberAnimation { id: fadeIn; property: "opacity"; to: 1; duration: 500; easing.type: Easing.InOutQuad }
        NumberAnimation { id: fadeOut; property: "opacity"; to: 0; duration: 500; easing.type: Easing.InOutQuad }
        onFinished: fadeOut.target.source = ""
    }
}
