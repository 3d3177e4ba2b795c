import QtQuick
import Lumora

// The sign-in gate, then five layers: live preview, dimming, the routed screen,
// the screensaver and the cooling-pause overlay. What shows is decided by Root.
Item {
    id: content

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Loader {
        id: login
        anchors.fill: parent
        z: 1000
        active: !Root.isAuthenticated
        source: "../cloud/LoginView.qml"
        opacity: active ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }

    Item {
        id: signedIn
        anchors.fill: parent
        visible: Root.isAuthenticated

        LivePreviewLayer {
            anchors.fill: parent
            active: Root.isAuthenticated
        }

        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: 0.15
        }

        RoutedScreen {
            anchors.fill: parent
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
}
