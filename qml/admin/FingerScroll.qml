import QtQuick

// Scrolls the list it is declared in by exactly the distance the finger
// travelled since it pressed, threshold included, then lets the list glide
// on at the finger's speed. A list's own dragging counts only from where the
// finger passed its threshold, and a busy machine hands a fast swipe over as
// one or two long moves: the list then lagged far behind the finger, and
// reaching its end took several drags. The list itself is made not
// interactive, so the two never pull against each other.
DragHandler {
    // The list; the handler itself lands on the list's moving content.
    required property Flickable view
    property real startY: 0

    function follow() {
        if (!active)
            return
        const highest = Math.max(0, view.contentHeight - view.height)
        const travel = centroid.scenePosition.y - centroid.scenePressPosition.y
        view.contentY = Math.max(0, Math.min(highest, startY - travel))
    }

    target: null
    xAxis.enabled: false
    Component.onCompleted: view.interactive = false
    onActiveChanged: {
        if (active) {
            view.cancelFlick()
            startY = view.contentY
            follow()
        } else {
            view.flick(0, centroid.velocity.y)
        }
    }
    onCentroidChanged: follow()
}
