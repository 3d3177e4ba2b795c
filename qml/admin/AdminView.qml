import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The operator's settings panel: a collapsible sidebar of tabs and the
// selected tab's section, or, before the admin code was given in this run,
// the diagnostics alone.
Item {
    id: panel
    objectName: "adminView"

    readonly property real touch: Math.max(44, TouchSizes.minimum(width, height))
    readonly property bool collapsed: AdminPanel.collapsed
    readonly property bool restricted: AdminPanel.restricted
    readonly property string shownKey: restricted ? "system_diag" : AdminPanel.selectedKey

    onWidthChanged: AdminPanel.setWindowWidth(width)
    // A tab opens at its first card, not where the previous tab was left.
    onShownKeyChanged: detail.contentY = 0
    Component.onCompleted: AdminPanel.setWindowWidth(width)

    Rectangle {
        anchors.fill: parent
        color: AdminColor.background
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            id: sidebar
            objectName: "adminSidebar"
            visible: !panel.restricted
            Layout.fillHeight: true
            Layout.preferredWidth: panel.collapsed ? panel.touch + 16 : 300
            Behavior on Layout.preferredWidth {
                SpringAnimation { spring: 6; damping: 0.85; epsilon: 0.5 }
            }
            clip: true
            color: "#1c1c26"

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 8
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    Text {
                        objectName: "adminSidebarName"
                        visible: !panel.collapsed
                        text: qsTranslate("Lumora", "LUMORA ADMIN")
                        color: "white"
                        font.pixelSize: AdminTypography.cardTitle
                        font.bold: true
                        maximumLineCount: 1
                        Layout.leftMargin: 8
                        Layout.fillWidth: true
                    }
                    AdminIconButton {
                        objectName: "sidebarCollapseButton"
                        size: panel.touch
                        color: "white"
                        symbol: panel.collapsed ? "arrow.right.to.line" : "arrow.left.to.line"
                        ToolTip.visible: hovered
                        ToolTip.text: panel.collapsed ? qsTranslate("Lumora", "Développer le menu")
                                                      : qsTranslate("Lumora", "Réduire le menu")
                        onClicked: AdminPanel.toggleCollapse()
                    }
                }

                Flickable {
                    id: sidebarList
                    objectName: "adminSidebarList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentHeight: groups.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollIndicator.vertical: ScrollIndicator {}
                    FingerScroll { view: sidebarList }
                    // A mouse's wheel, which the list no longer takes itself.
                    WheelHandler {
                        target: null
                        onWheel: event => sidebarList.contentY = Math.max(0, Math.min(
                            sidebarList.contentHeight - sidebarList.height, sidebarList.contentY - event.angleDelta.y / 2))
                    }

                    ColumnLayout {
                        id: groups
                        width: parent.width
                        spacing: 12
                        Repeater {
                            model: AdminPanel.groups
                            delegate: ColumnLayout {
                                required property var modelData
                                required property int index
                                objectName: "sidebarGroup" + index
                                spacing: 4
                                Layout.fillWidth: true
                                Text {
                                    objectName: "sidebarGroupTitle" + parent.index
                                    visible: !panel.collapsed
                                    text: parent.modelData.title
                                    color: AdminColor.secondaryText
                                    font.pixelSize: AdminTypography.caption
                                    font.weight: Font.Black
                                    Layout.leftMargin: 8
                                }
                                Repeater {
                                    model: parent.modelData.tabs
                                    delegate: SidebarButton {
                                        required property var modelData
                                        objectName: "adminTab:" + modelData.key
                                        title: modelData.title
                                        symbol: modelData.icon
                                        tab: modelData.index
                                        selected: AdminPanel.selectedTab === modelData.index
                                        collapsed: panel.collapsed
                                        rowHeight: panel.touch
                                        onClicked: AdminPanel.selectTab(tab)
                                    }
                                }
                            }
                        }
                    }
                }

                AdminSidebarActionButton {
                    objectName: "changeEventButton"
                    symbol: "square.grid.2x2.fill"
                    title: qsTranslate("Lumora", "Changer d'événement")
                    color: Qt.rgba(0.04, 0.52, 1, 0.6)
                    collapsed: panel.collapsed
                    rowHeight: panel.touch
                    onClicked: AdminPanel.changeEvent()
                }
                AdminSidebarActionButton {
                    objectName: "logOutButton"
                    symbol: "rectangle.portrait.and.arrow.right"
                    title: qsTranslate("Lumora", "Déconnexion")
                    color: Qt.rgba(1, 1, 1, 0.1)
                    collapsed: panel.collapsed
                    rowHeight: panel.touch
                    onClicked: AdminPanel.logOut()
                }
                AdminSidebarActionButton {
                    objectName: "closeAdminButton"
                    symbol: "xmark.circle.fill"
                    title: qsTranslate("Lumora", "Fermer l'Admin")
                    color: Qt.rgba(1, 0.23, 0.19, 0.8)
                    collapsed: panel.collapsed
                    rowHeight: panel.touch
                    onClicked: AdminPanel.closeAdmin()
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Flow {
                id: header
                Layout.fillWidth: true
                Layout.margins: 20
                spacing: 12

                Text {
                    objectName: "screenTitle"
                    text: AdminPanel.title
                    color: "white"
                    font.pixelSize: 32
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 22
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    width: Math.min(implicitWidth, header.width)
                    height: panel.touch
                    verticalAlignment: Text.AlignVCenter
                }
                AdminHeaderButton {
                    objectName: "fullScreenButton"
                    symbol: "arrow.down.right.and.arrow.up.left"
                    title: qsTranslate("Lumora", "Plein écran")
                    tip: qsTranslate("Lumora", "Quitter / rétablir le plein écran")
                    rowHeight: panel.touch
                    onClicked: AdminPanel.toggleFullScreen()
                }
                AdminHeaderButton {
                    objectName: "quitAppButton"
                    symbol: "power"
                    title: qsTranslate("Lumora", "Fermer l'app")
                    tip: qsTranslate("Lumora", "Fermer Lumora proprement")
                    tint: AdminColor.destructive
                    fillOpacity: 0.3
                    rowHeight: panel.touch
                    onClicked: AdminPanel.quitApplication()
                }
                AdminHeaderButton {
                    objectName: "homeButton"
                    visible: panel.restricted
                    symbol: "xmark.circle.fill"
                    title: qsTranslate("Lumora", "Fermer et retourner au Photobooth")
                    tint: AdminColor.destructive
                    fillOpacity: 1
                    rowHeight: panel.touch
                    onClicked: AdminPanel.closeAdmin()
                }
            }

            Flickable {
                id: detail
                objectName: "adminDetail"
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: section.height + 100
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                pressDelay: AdminMotion.scrollPressDelay
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

                // Built afresh for each tab, so a section's unsaved state ends with it.
                Loader {
                    id: section
                    objectName: "adminSection"
                    x: 20
                    width: detail.width - 40
                    sourceComponent: {
                        switch (panel.shownKey) {
                        case "system_diag": return diagnostics
                        case "account": return account
                        case "system_monitoring": return monitoring
                        case "hardware_camera": return camera
                        case "hardware_controller": return hardwareController
                        case "hardware_liveview": return liveView
                        case "hardware_monitor": return externalMonitor
                        case "design_templates": return templates
                        case "general_event": return eventSettings
                        case "workflow_cloud": return cloudSettings
                        case "sync_events": return eventCloudSettings
                        case "workflow_modes": return captureModes
                        case "workflow_share": return share
                        case "workflow_lead": return leadCapture
                        case "design_screensaver": return screensaverSection
                        case "design_home": return homeSection
                        case "hardware_printer": return printers
                        default: return upcoming
                        }
                    }
                }
            }
        }
    }

    Component {
        id: diagnostics
        AdminSystemDiagnosticSettings {}
    }

    Component {
        id: account
        AdminAccountSettings {}
    }

    Component {
        id: monitoring
        AdminMonitoringSettings {}
    }

    Component {
        id: captureModes
        AdminCaptureModesSettings {}
    }

    Component {
        id: share
        AdminShareSettings {}
    }

    Component {
        id: leadCapture
        AdminLeadCaptureSettings {}
    }

    Component {
        id: homeSection
        AdminHomeSettings {}
    }

    Component {
        id: screensaverSection
        AdminScreensaverSettings {}
    }

    Component {
        id: camera
        AdminCameraSettings {}
    }

    Component {
        id: hardwareController
        AdminHardwareControllerSettings {}
    }

    Component {
        id: liveView
        AdminLiveViewSettings {}
    }

    Component {
        id: externalMonitor
        AdminExternalMonitorSettings {}
    }

    Component {
        id: templates
        AdminTemplatesSettings {}
    }

    Component {
        id: printers
        AdminPrinterSettings {}
    }

    Component {
        id: eventSettings
        AdminEventSettings {}
    }

    Component {
        id: cloudSettings
        AdminCloudSettings {}
    }

    Component {
        id: eventCloudSettings
        AdminEventCloudSettings {}
    }

    Component {
        id: upcoming
        ColumnLayout {
            objectName: "upcomingSection"
            spacing: 16
            AdminSectionCard {
                title: AdminPanel.title
                symbol: "gearshape.fill"
                subtitle: qsTranslate("Lumora", "Écran en préparation")
            }
        }
    }

    TemplateEditorContainer {
        anchors.fill: parent
        visible: TemplateEditor.isOpen
    }

    DeleteAccountSheet {}
}
