import QtQuick
import Lumora

// The glyph on a dock button's built-in face: the mode's symbol shaded dark
// grey, with a small motion of its own while it is on screen.
Item {
    id: icon
    property string title
    property real size: 180

    readonly property real glyphSize: 0.46 * size

    // The motions' values as their animations move them.
    property real flashNow: 0
    property real pulseNow: 1
    property real spinNow: 0
    property real shineNow: -1
    property real floatNow: 0
    property bool envelopeNow: false

    // What is drawn: the motions as last shown. While the live camera
    // picture paces the window, which is then drawn once per camera frame,
    // they are shown as they stand at each frame: as smooth as the picture,
    // and no frame of their own in between. Without it they are shown on
    // LivePace's clock, each only once it has moved a step one can see, so a
    // slow motion asks for a frame only now and then.
    readonly property bool paced: LivePace.live
    property real flashOpacity: 0
    property real pulse: 1
    property real spin: 0
    property real shineOffset: -1
    property real floatX: 0
    property bool isEnvelopeOpen: false

    function showMotion() {
        flashOpacity = flashNow
        pulse = pulseNow
        spin = spinNow
        shineOffset = shineNow
        floatX = floatNow
        isEnvelopeOpen = envelopeNow
    }
    onPacedChanged: showMotion()

    // A step one can see: half a pixel at the glyph's edge, or a twentieth of
    // full opacity.
    readonly property real opacityStep: 0.05
    readonly property real edgeStep: 0.5
    readonly property real scaleStep: edgeStep / (glyphSize / 2)
    readonly property real degreeStep: scaleStep * 180 / Math.PI
    readonly property real shineStep: edgeStep / (2 * glyphSize)

    // The values each motion had at the previous tick: a motion that stopped
    // short of a step is shown where it rests.
    property var lastNow: ({})

    function stepped(key, shown, now, step) {
        const rests = lastNow[key] === now
        lastNow[key] = now
        return rests || Math.abs(now - shown) >= step ? now : shown
    }

    // How far from the centre, across, the shine's band still touches the
    // glyph: the band, 1.5 G long and 0.2 G high turned 45 degrees, reaches
    // 0.6 G either side of its middle.
    readonly property real shineReach: {
        const ink = glyph.ink
        return Math.max(width / 2 - ink.x, ink.x + ink.width - width / 2) + 0.6 * glyphSize + 1
    }
    function shineShows(offset) {
        return Math.abs(2 * glyphSize * offset) < shineReach
    }

    function stepMotion() {
        flashOpacity = stepped("flash", flashOpacity, flashNow, opacityStep)
        pulse = stepped("pulse", pulse, pulseNow, title === "video" ? opacityStep : scaleStep)
        spin = stepped("spin", spin, spinNow, degreeStep)
        floatX = stepped("float", floatX, floatNow, edgeStep)
        // Off the glyph the band is not seen: it moves on unshown.
        const shine = stepped("shine", shineOffset, shineNow, shineStep)
        if (shineShows(shine) || shineShows(shineOffset))
            shineOffset = shine
        isEnvelopeOpen = envelopeNow
    }

    Connections {
        target: LivePace
        enabled: icon.moving
        function onFrameShown() { icon.showMotion() }
        function onTicked() { icon.stepMotion() }
    }

    // The clock runs only while some icon moves without the camera's pace.
    readonly property bool onClock: moving && known
    property bool counted: false
    function countOnClock(on) {
        if (on === counted)
            return
        counted = on
        LivePace.motions += on ? 1 : -1
    }
    onOnClockChanged: countOnClock(onClock)
    Component.onCompleted: countOnClock(onClock)
    Component.onDestruction: countOnClock(false)

    readonly property var glyphs: ({
        "camera": "camera.fill",
        "film": "film.fill",
        "arrow.clockwise": "arrow.2.squarepath",
        "video": "video.fill",
        "photo.on.rectangle": "photo.on.rectangle.fill"
    })
    readonly property bool known: glyphs[title] !== undefined || title === "envelope.open.fill"

    width: size
    height: size

    // Motion only while the icon can be seen: a hidden dock costs no drawing.
    readonly property bool moving: visible && opacity > 0

    // The continuous motions (breathing, drift, blinking, the shine's sweep)
    // move or fade what is shaded once; the glyph itself makes the steps of
    // the arrows' turn and shows the envelope's change: no off-screen pass
    // runs while the icon moves.
    Item {
        id: motion
        anchors.fill: parent
        readonly property real breath: icon.title === "camera" || icon.title === "arrow.clockwise" ? icon.pulse : 1
        transform: [
            Scale {
                origin.x: icon.width / 2
                origin.y: icon.height / 2
                xScale: motion.breath
                yScale: motion.breath
            },
            Translate { x: icon.title === "film" ? icon.floatX : 0 }
        ]

        ShadedGlyph {
            id: glyph
            objectName: "iconGlyph"
            anchors.fill: parent
            visible: icon.known
            symbol: icon.title === "envelope.open.fill" ? "envelope.fill" : (icon.known ? icon.glyphs[icon.title] : "")
            altSymbol: icon.title === "envelope.open.fill" ? "envelope.open.fill" : ""
            alt: icon.isEnvelopeOpen
            bold: icon.title === "arrow.clockwise"
            glyphSize: icon.glyphSize
            angle: icon.title === "arrow.clockwise" ? icon.spin % 360 : 0
        }

        // The dot's box holds its glow and no more: the shadow kept round it
        // is blended at every frame while it shows.
        Item {
            readonly property real dot: 0.16 * icon.glyphSize
            width: dot + 2 * 6
            height: width
            x: icon.width / 2 + 0.41 * icon.glyphSize - width / 2
            y: icon.height / 2 - 0.15 * icon.glyphSize - height / 2
            visible: icon.title === "camera"
            opacity: icon.flashOpacity
            layer.enabled: visible
            layer.effect: IconShadow { size: icon.size }
            Rectangle {
                objectName: icon.title === "camera" ? "flashDot" : ""
                anchors.centerIn: parent
                width: parent.dot
                height: width
                radius: width / 2
                color: Tints.yellow
                layer.enabled: visible
                layer.effect: SoftShadow { color: "white"; radius: 5; spread: 0.3 }
            }
        }
    }

    Item {
        readonly property real dot: 0.2 * icon.glyphSize
        width: dot + 2 * 5
        height: width
        x: icon.width / 2 + 0.15 * icon.glyphSize - width / 2
        y: icon.height / 2 - 0.2 * icon.glyphSize - height / 2
        visible: icon.title === "video"
        opacity: icon.pulse
        layer.enabled: visible
        layer.effect: IconShadow { size: icon.size }
        Rectangle {
            objectName: icon.title === "video" ? "recordDot" : ""
            anchors.centerIn: parent
            width: parent.dot
            height: width
            radius: width / 2
            color: Tints.red
            layer.enabled: visible
            layer.effect: SoftShadow { color: Tints.red; radius: 4; spread: 0.3 }
        }
    }

    // The shine and the question mark are made only for the icons that show them.
    Loader {
        anchors.fill: parent
        active: icon.title === "photo.on.rectangle"
        sourceComponent: Item {
            id: shine
            // The band is only ever seen on the glyph: it is worked out over
            // the glyph's ink (and a pixel round it) rather than the whole
            // face, which the window would otherwise blend at every frame.
            readonly property rect glyphBox: {
                const ink = glyph.ink
                const left = Math.max(0, Math.floor(ink.x) - 1)
                const top = Math.max(0, Math.floor(ink.y) - 1)
                return Qt.rect(left, top, Math.min(icon.width, Math.ceil(ink.x + ink.width) + 1) - left,
                               Math.min(icon.height, Math.ceil(ink.y + ink.height) + 1) - top)
            }

            // The glyph's shape, not shown itself: where the band may show.
            Item {
                id: glyphShape
                anchors.fill: parent
                visible: false

                SystemSymbol {
                    anchors.centerIn: parent
                    name: icon.glyphs[icon.title]
                    size: icon.glyphSize
                    color: "black"
                }
            }
            ShaderEffectSource {
                id: glyphMask
                visible: false
                sourceItem: glyphShape
                sourceRect: shine.glyphBox
            }
            // The band lies inside the glyph's shape, so the shadows beneath stay as they are.
            ShaderEffect {
                objectName: "shineBand"
                x: shine.glyphBox.x
                y: shine.glyphBox.y
                width: shine.glyphBox.width
                height: shine.glyphBox.height
                readonly property real offset: icon.shineOffset
                readonly property real glyphSize: icon.glyphSize
                readonly property real originX: x
                readonly property real originY: y
                readonly property real itemWidth: width
                readonly property real itemHeight: height
                readonly property real centreX: icon.width / 2
                readonly property real centreY: icon.height / 2
                readonly property var mask: glyphMask
                fragmentShader: "qrc:/qt/qml/Lumora/home/shaders/shine.frag.qsb"
            }
        }
    }

    Loader {
        anchors.centerIn: parent
        active: !icon.known
        sourceComponent: SystemSymbol {
            objectName: "fallbackGlyph"
            name: "questionmark"
            font.pixelSize: icon.glyphSize
            color: Qt.rgba(0.2, 0.2, 0.2, 1)
        }
    }

    // The camera and the arrows breathe; the video's record dot blinks.
    SequentialAnimation on pulseNow {
        running: icon.moving && (icon.title === "camera" || icon.title === "arrow.clockwise" || icon.title === "video")
        loops: Animation.Infinite
        NumberAnimation { to: icon.title === "camera" ? 1.05 : icon.title === "video" ? 0.2 : 1.03
                          duration: icon.title === "camera" ? 2000 : icon.title === "video" ? 800 : 1200
                          easing.type: Easing.InOutQuad }
        NumberAnimation { to: 1
                          duration: icon.title === "camera" ? 2000 : icon.title === "video" ? 800 : 1200
                          easing.type: Easing.InOutQuad }
    }

    // A flash every 4 s; its fade runs into the next wait.
    SequentialAnimation {
        running: icon.moving && icon.title === "camera"
        loops: Animation.Infinite
        ParallelAnimation {
            NumberAnimation { target: icon; property: "flashNow"; to: 0; duration: 300; easing.type: Easing.OutQuad }
            PauseAnimation { duration: 4000 }
        }
        NumberAnimation { target: icon; property: "flashNow"; to: 1; duration: 50; easing.type: Easing.InQuad }
        PauseAnimation { duration: 100 }
    }

    SequentialAnimation on floatNow {
        running: icon.moving && icon.title === "film"
        loops: Animation.Infinite
        NumberAnimation { to: -3; duration: 1000; easing.type: Easing.InOutQuad }
        NumberAnimation { to: 0; duration: 1000; easing.type: Easing.InOutQuad }
    }

    // A full clockwise turn every 5 s.
    SequentialAnimation on spinNow {
        running: icon.moving && icon.title === "arrow.clockwise"
        loops: Animation.Infinite
        PauseAnimation { duration: 5000 }
        NumberAnimation { from: 0; to: 360; duration: 1000; easing.type: Easing.InOutQuad }
    }

    SequentialAnimation {
        running: icon.moving && icon.title === "envelope.open.fill"
        loops: Animation.Infinite
        PauseAnimation { duration: 5000 }
        ScriptAction { script: icon.envelopeNow = !icon.envelopeNow }
    }

    NumberAnimation on shineNow {
        running: icon.moving && icon.title === "photo.on.rectangle"
        loops: Animation.Infinite
        from: -1
        to: 1
        duration: 4000
    }
}
