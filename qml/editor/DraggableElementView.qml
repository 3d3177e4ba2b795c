import QtQuick
import Lumora

// One element on the canvas: drawn by kind, selected by a tap, moved,
// resized and turned with the pointer. A gesture shows live values and
// commits once, on release.
Item {
    id: view
    required property string elementId
    required property string kind
    required property int photoIndex
    required property url imageUrl
    required property color fillColor
    required property real elementX
    required property real elementY
    required property real elementWidth
    required property real elementHeight
    required property real elementRotation
    required property int stackOrder
    required property bool isLocked
    required property bool isSelected
    required property color photoColor
    required property real cameraIconRotation
    required property string orientationLabel

    property real canvasScale: 1
    property Item canvasItem

    // The gesture in progress, in display points of the canvas.
    property point dragOffset: Qt.point(0, 0)
    property point resizeOffset: Qt.point(0, 0)
    property real rotationDelta: 0

    readonly property var live: (elementX, elementY, elementWidth, elementHeight, elementRotation, isLocked,
                                 TemplateEditor.liveGeometry(elementId, dragOffset, resizeOffset, rotationDelta, canvasScale))
    readonly property bool showsHandles: isSelected && !isLocked
    readonly property color elementColor: kind === "photo" ? photoColor : "#007AFF"
    readonly property real w: (live.width ?? 0) * canvasScale
    readonly property real h: (live.height ?? 0) * canvasScale
    // The handles are drawn small but take a fingertip's press around them.
    readonly property real touch: Math.max(44, TouchSizes.minimum(Window.width, Window.height))

    objectName: "canvasElement_" + (kind === "photo" ? "photo" + photoIndex : kind)
    x: (live.x ?? 0) * canvasScale
    y: (live.y ?? 0) * canvasScale
    width: w
    height: h
    rotation: live.rotation ?? 0
    z: stackOrder

    function commit() {
        TemplateEditor.commitGesture(elementId, dragOffset, resizeOffset, rotationDelta, canvasScale)
        dragOffset = Qt.point(0, 0)
        resizeOffset = Qt.point(0, 0)
        rotationDelta = 0
    }
    function canvasPoint(area, mouse) {
        return area.mapToItem(canvasItem, mouse.x, mouse.y)
    }

    Item {
        anchors.fill: parent
        clip: true

        Loader {
            anchors.fill: parent
            sourceComponent: view.kind === "photo" ? slot : view.kind === "image" ? picture
                           : view.kind === "background" ? background : qr
        }
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: view.showsHandles ? 3 : 0
            border.color: view.elementColor
        }
    }

    Component {
        id: slot
        Item {
            readonly property real m: Math.min(view.w, view.h)
            Rectangle {
                anchors.fill: parent
                border.width: Math.max(2, 3 * view.canvasScale)
                border.color: Qt.rgba(view.elementColor.r, view.elementColor.g, view.elementColor.b, 0.6)
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.rgba(view.elementColor.r, view.elementColor.g, view.elementColor.b, 0.35) }
                    GradientStop { position: 1; color: Qt.rgba(view.elementColor.r, view.elementColor.g, view.elementColor.b, 0.15) }
                }
            }
            Column {
                anchors.centerIn: parent
                spacing: 0.06 * parent.m
                Text {
                    objectName: "slotNumber" + view.photoIndex
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: view.photoIndex
                    color: view.elementColor
                    font.pixelSize: Math.max(14, 0.45 * parent.parent.m)
                    font.weight: Font.Black
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 0.75 * view.w
                    height: badge.implicitHeight + 0.05 * view.w
                    radius: 0.04 * view.w
                    color: Qt.rgba(0, 0, 0, 0.4)
                    Row {
                        id: badge
                        anchors.centerIn: parent
                        spacing: 0.03 * view.w
                        CameraIcon {
                            size: Math.max(8, 0.11 * view.w)
                            rotation: view.cameraIconRotation
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Text {
                            objectName: "slotOrientation" + view.photoIndex
                            text: view.orientationLabel
                            color: Qt.rgba(1, 0.65, 0, 0.95)
                            font.pixelSize: Math.max(7, 0.09 * view.w)
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
        }
    }
    Component {
        id: picture
        Item {
            DesignPicture {
                id: file
                objectName: "elementPicture"
                anchors.fill: parent
                source: view.imageUrl
            }
            Rectangle {
                objectName: "imageError"
                anchors.fill: parent
                visible: file.status !== Image.Ready
                color: "grey"
                Text { anchors.centerIn: parent; text: qsTranslate("Lumora", "Erreur"); color: "red"; font.bold: true }
            }
        }
    }
    Component {
        id: background
        Rectangle {
            color: view.fillColor
            DesignPicture {
                objectName: "elementPicture"
                anchors.fill: parent
                source: view.imageUrl
            }
        }
    }
    Component {
        id: qr
        Rectangle {
            color: "white"
            QrGlyph {
                anchors.fill: parent
                anchors.margins: 10 * view.canvasScale
            }
        }
    }

    MouseArea {
        id: body
        property point pressPoint
        property bool dragging: false
        objectName: "elementBody"
        anchors.fill: parent
        preventStealing: true
        cursorShape: view.isLocked ? Qt.ArrowCursor : Qt.OpenHandCursor
        onPressed: (mouse) => { pressPoint = view.canvasPoint(body, mouse); dragging = false }
        onPositionChanged: (mouse) => {
            const point = view.canvasPoint(body, mouse)
            if (!dragging && !TemplateEditor.passesDragThreshold(pressPoint, point)) return
            if (!dragging) TemplateEditor.select(view.elementId)
            dragging = true
            if (!view.isLocked) view.dragOffset = Qt.point(point.x - pressPoint.x, point.y - pressPoint.y)
        }
        onReleased: {
            if (!dragging) TemplateEditor.select(view.elementId)
            else if (!view.isLocked) view.commit()
            dragging = false
        }
    }

    Rectangle {
        objectName: "resizeHandle"
        visible: view.showsHandles
        x: view.w - width / 2
        y: view.h - height / 2
        width: 26
        height: 26
        radius: 13
        color: "white"
        Text { anchors.centerIn: parent; text: "⤡"; color: "black"; font.pixelSize: 14 }
        MouseArea {
            id: resizeArea
            property point pressPoint
            property bool dragging: false
            objectName: "resizeTouchArea"
            anchors.centerIn: parent
            width: view.touch
            height: view.touch
            preventStealing: true
            cursorShape: Qt.CrossCursor
            onPressed: (mouse) => { pressPoint = view.canvasPoint(resizeArea, mouse); dragging = false }
            // The release follows too: a touch screen may hand over a finger's last moves only with its lift.
            function follow(mouse) {
                const point = view.canvasPoint(resizeArea, mouse)
                if (!dragging && !TemplateEditor.passesDragThreshold(pressPoint, point)) return
                dragging = true
                view.resizeOffset = TemplateEditor.resizeTranslation(view.elementId,
                                                                     Qt.point(point.x - pressPoint.x, point.y - pressPoint.y))
            }
            onPositionChanged: (mouse) => follow(mouse)
            onReleased: (mouse) => { follow(mouse); if (dragging) view.commit(); dragging = false }
        }
    }

    Column {
        visible: view.showsHandles
        x: view.w / 2 - width / 2
        y: -20 - knob.y - knob.height / 2
        spacing: 0
        Rectangle {
            objectName: "angleLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.rotationDelta !== 0
            width: angle.implicitWidth + 4
            height: angle.implicitHeight + 4
            radius: 3
            color: view.elementColor
            Text {
                id: angle
                anchors.centerIn: parent
                text: Math.floor(TemplateEditor.normalisedDegrees(view.live.rotation ?? 0)) + "°"
                color: "white"
                font.pixelSize: 10
            }
        }
        Rectangle {
            id: knob
            objectName: "rotationHandle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 26
            height: 26
            radius: 13
            color: "orange"
            Text { anchors.centerIn: parent; text: "⟳"; color: "white"; font.pixelSize: 14; font.bold: true }
            MouseArea {
                id: rotateArea
                property point pressPoint
                property bool dragging: false
                objectName: "rotationTouchArea"
                anchors.centerIn: parent
                width: view.touch
                height: view.touch
                preventStealing: true
                cursorShape: Qt.SizeHorCursor
                onPressed: (mouse) => { pressPoint = view.canvasPoint(rotateArea, mouse); dragging = false }
                function follow(mouse) {
                    const point = view.canvasPoint(rotateArea, mouse)
                    if (!dragging && !TemplateEditor.passesDragThreshold(pressPoint, point)) return
                    dragging = true
                    view.rotationDelta = TemplateEditor.rotationDeltaFor(view.elementId, point, view.canvasScale)
                }
                onPositionChanged: (mouse) => follow(mouse)
                onReleased: (mouse) => { follow(mouse); if (dragging) view.commit(); dragging = false }
            }
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 2
            height: 15
            color: "orange"
        }
    }
}
