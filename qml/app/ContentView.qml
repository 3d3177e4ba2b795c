import QtQuick
import Lumora

// The sign-in gate, then five layers: live preview, dimming, the routed screen,
// the screensaver and the cooling-pause overlay. What shows is decided by Root.
// Over all of them, the one keyboard of every text field in the window.
Item {
    id: content

    // Black where the preview should show but does not cover the window yet.
    // Not where it is hidden: home then draws its own background, and the
    // screensaver and the pause overlay cover everything.
    Rectangle {
        anchors.fill: parent
        color: "black"
        visible: Root.previewShows && !(preview.coversLayer && signedIn.opacity === 1)
    }

    // The sign-in screen and the kiosk cross-fade, except when a session
    // restored at start opens the kiosk at once. A new sign-in screen is made
    // each time the account signs out, so it opens on empty fields; none is
    // made while the previous session is being restored.
    Loader {
        id: login
        anchors.fill: parent
        z: 1000
        active: Root.showsSignIn || opacity > 0
        enabled: Root.showsSignIn
        source: "../cloud/LoginView.qml"
        opacity: Root.showsSignIn ? 1 : 0
        Behavior on opacity {
            enabled: Root.crossFadesSignIn
            NumberAnimation { duration: 300; easing.type: Easing.InOutQuad }
        }
    }

    Item {
        id: signedIn
        anchors.fill: parent
        visible: opacity > 0
        opacity: Root.isAuthenticated ? 1 : 0
        Behavior on opacity {
            enabled: Root.crossFadesSignIn
            NumberAnimation { duration: 300; easing.type: Easing.InOutQuad }
        }

        // The preview under a light dimming layer.
        LivePreviewLayer {
            id: preview
            anchors.fill: parent
            active: Root.isAuthenticated
            visible: Root.previewShows
            dimming: 0.15
        }

        // Under the screensaver nothing of the screen is drawn and its motions stop.
        RoutedScreen {
            anchors.fill: parent
            visible: Root.screenShows
            source: Root.isAuthenticated ? Root.screenUrl : ""
        }

        Loader {
            anchors.fill: parent
            z: 999
            active: Root.showsScreensaver
            source: "../home/ScreensaverView.qml"
        }

        Loader {
            anchors.fill: parent
            z: 2000
            active: Root.showsPauseOverlay
            source: "../home/SystemPauseOverlay.qml"
        }
    }

    // The keyboard's plugins, style and input method take about as long to
    // load as the rest of the window, and home has no text field: the
    // keyboard is made once the first frame is on screen, at once, so that a
    // tap that follows finds it. Named by its file, so that not even its
    // imports are read before.
    Loader {
        id: keyboard
        objectName: "boothKeyboardLoader"
        active: false
        source: "BoothKeyboard.qml"
        function load() {
            active = true
            content.compileAdminPanel()
        }
        Connections {
            target: keyboard.active ? null : content.Window.window
            // Once the frame is out: the signal comes while the window draws.
            function onFrameSwapped() {
                Qt.callLater(keyboard.load)
            }
        }
    }

    // The admin panel and its tabs took a few hundred milliseconds to compile
    // on the gear's first tap, with nothing new on screen meanwhile: long
    // enough for an operator to believe the tap lost and tap again. They are
    // compiled on the engine's loader thread once the keyboard is made, and
    // kept compiled but never built: the routed screen's load finds them ready.
    property Component adminPanelType: null
    function compileAdminPanel() {
        adminPanelType = Qt.createComponent("../admin/AdminView.qml", Component.Asynchronous)
    }
}
