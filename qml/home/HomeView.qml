import QtQuick
import QtQuick.Window
import Lumora

// The screen guests meet between sessions. Bottom to top: the background (or
// the live preview showing through), the overlay media, the dock, the
// lead-capture gate, the logo and camera status, the recovery button and the
// gear, and the lock screen over everything.
Item {
    id: home
    objectName: "homeView"

    Component.onCompleted: Home.appear()

    // Once the lock screen covers home, what lies under it is neither drawn
    // nor moved: the dock's glyphs, a background or overlay video.
    readonly property bool underLock: lockLayer.opacity === 1

    Shortcut {
        sequence: "Ctrl+A"
        context: Qt.ApplicationShortcut
        onActivated: Home.openAdmin()
    }

    // Black where the live view does not show, unless the window is black
    // itself: painting the whole window again at every frame costs as much as
    // the moving glyphs on it.
    readonly property bool windowIsBlack: Window.window !== null && Qt.colorEqual(Window.window.color, "black")
    Rectangle {
        objectName: "homeBackground"
        anchors.fill: parent
        visible: !home.underLock
        color: Home.showLiveViewOnHome || home.windowIsBlack ? "transparent" : "black"
        HomeMediaRenderer {
            anchors.fill: parent
            source: Home.backgroundSource
            isVideo: Home.backgroundIsVideo
        }
    }

    HomeMediaRenderer {
        objectName: "homeOverlay"
        anchors.fill: parent
        visible: !home.underLock
        enabled: false
        source: Home.overlaySource
        isVideo: Home.overlayIsVideo
    }

    CentralDockComponent {
        objectName: "modeDock"
        anchors.fill: parent
        z: 100
        opacity: Home.dockEnabled ? 1 : 0
        visible: opacity > 0 && !home.underLock
        enabled: Home.dockEnabled
        Behavior on opacity { NumberAnimation { duration: 800; easing.type: Easing.InOutQuad } }
    }

    // The gate and the lock screen are made while they show or fade, not for
    // the many visits they never show.
    Loader {
        anchors.fill: parent
        z: 150
        active: Home.showsLeadGate || opacity > 0
        opacity: Home.showsLeadGate ? 1 : 0
        scale: Home.showsLeadGate ? 1 : 0.95
        visible: opacity > 0
        enabled: Home.showsLeadGate
        Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.InOutQuad } }
        Behavior on scale { NumberAnimation { duration: 600; easing.type: Easing.InOutQuad } }
        sourceComponent: LeadCaptureOverlay {}
    }

    UIElementsLayer {
        anchors.fill: parent
        z: 200
    }

    Item {
        id: recovery
        anchors.top: parent.top
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        z: 1000
        // A running recovery shows whatever the button's setting: the guests
        // must see why the camera is away.
        visible: Home.showsRecoveryButton || Home.isRecovering
        width: Home.isRecovering ? pill.width : button.width
        height: Home.isRecovering ? pill.height : button.height

        Rectangle {
            id: button
            objectName: "recoveryButton"
            visible: !Home.isRecovering
            width: buttonText.implicitWidth + 30
            height: buttonText.implicitHeight + 16
            radius: 20
            color: Qt.rgba(1, 1, 1, 0.05)
            Text {
                id: buttonText
                anchors.centerIn: parent
                text: qsTranslate("Lumora", "Un Problème ?")
                color: Qt.rgba(1, 1, 1, 0.3)
                font.pixelSize: 11
                font.weight: Font.Medium
            }
            TouchTap { onActivated: Home.openRecoveryMenu() }
        }

        Rectangle {
            id: pill
            objectName: "recoveryStatus"
            visible: Home.isRecovering
            width: pillRow.implicitWidth + 40
            height: pillRow.implicitHeight + 24
            radius: 30
            color: Qt.rgba(0, 0.48, 1, 0.95)
            Row {
                id: pillRow
                anchors.centerIn: parent
                spacing: 15
                BusyDot { anchors.verticalCenter: parent.verticalCenter }
                Text {
                    objectName: "recoveryStatusText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Home.recoveryMessage
                    color: "white"
                    font.pixelSize: 14
                    font.bold: true
                }
            }
        }
    }

    // A dock tap held while the camera restarts says so above the dock, below
    // the recovery's status; it takes no touch.
    Rectangle {
        objectName: "dockHoldMessage"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.2 - height / 2
        z: 1000
        enabled: false
        visible: Home.dockHoldMessage !== ""
        width: holdText.implicitWidth + 60
        height: holdText.implicitHeight + 36
        radius: height / 2
        color: Qt.rgba(0.1, 0.1, 0.1, 0.9)
        border.color: Qt.rgba(1, 1, 1, 0.25)
        Text {
            id: holdText
            objectName: "dockHoldText"
            anchors.centerIn: parent
            text: Home.dockHoldMessage
            color: "white"
            font.pixelSize: 28
            font.bold: true
        }
    }

    // The gear with its padding: the whole square answers a tap.
    Item {
        objectName: "gearButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        z: 1000
        width: gear.implicitWidth + 80
        height: gear.implicitHeight + 80
        SystemSymbol {
            id: gear
            anchors.centerIn: parent
            name: "gearshape.fill"
            font.pixelSize: 32
            color: Qt.rgba(1, 1, 1, 0.3)
        }
        TouchTap { onActivated: Home.openAdmin() }
    }

    Loader {
        anchors.fill: parent
        z: 1001
        active: Home.recoveryMenu.isPresented
        sourceComponent: Popover {
            panelY: recovery.y + recovery.height + 12
            onDismissed: Home.recoveryMenu.close()
            RecoveryPopover { menu: Home.recoveryMenu }
        }
    }

    Loader {
        id: lockLayer
        anchors.fill: parent
        z: 2000
        active: Home.showsLockscreen || opacity > 0
        opacity: Home.showsLockscreen ? 1 : 0
        visible: opacity > 0
        enabled: Home.showsLockscreen
        Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
        sourceComponent: LockscreenOverlay {}
    }

    Loader {
        anchors.fill: parent
        z: 3000
        active: Home.showsAdminPad
        sourceComponent: Popover {
            onDismissed: Home.adminPad.cancel()
            PinPad {
                objectName: "adminPinPad"
                model: Home.adminPad
            }
        }
    }
}
