import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lumora

// The operator's choice of event: cards, the creation form and the header's
// four actions. Every decision is EventSelection's.
Rectangle {
    id: screen
    objectName: "eventSelectionView"
    color: Qt.rgba(0.1, 0.1, 0.1, 1)

    Component.onCompleted: EventSelection.reset()

    // No control smaller than a finger, on any screen the booth may have.
    readonly property real touchMinimum: TouchSizes.minimum(width, height)

    component HeaderButton: AbstractButton {
        id: headerButton
        property string glyph
        property color tint: "white"
        property real fillOpacity: 0.12
        property real outlineOpacity: 0.2
        property string tip
        leftPadding: 14; rightPadding: 14; topPadding: 9; bottomPadding: 9
        implicitWidth: Math.max(screen.touchMinimum, implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(screen.touchMinimum, implicitContentHeight + topPadding + bottomPadding)
        hoverEnabled: true
        ToolTip.visible: tip !== "" && hovered
        ToolTip.text: tip
        contentItem: Item {
            implicitWidth: label.implicitWidth
            implicitHeight: label.implicitHeight
            Row {
                id: label
                anchors.centerIn: parent
                spacing: 6
                Text { text: headerButton.glyph; color: "white"; font.pixelSize: 15; font.weight: Font.Medium }
                Text { text: headerButton.text; color: "white"; font.pixelSize: 15; font.weight: Font.Medium }
            }
        }
        background: Rectangle {
            radius: 10
            color: Qt.rgba(headerButton.tint.r, headerButton.tint.g, headerButton.tint.b, headerButton.fillOpacity)
            border.width: 1
            border.color: Qt.rgba(headerButton.tint.r, headerButton.tint.g, headerButton.tint.b, headerButton.outlineOpacity)
        }
    }

    component FormButton: AbstractButton {
        id: formButton
        property color tint: "grey"
        property bool prominent: false
        leftPadding: 22; rightPadding: 22; topPadding: 12; bottomPadding: 12
        implicitWidth: Math.max(screen.touchMinimum, implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(screen.touchMinimum, implicitContentHeight + topPadding + bottomPadding)
        opacity: enabled ? 1 : 0.4
        contentItem: Text {
            verticalAlignment: Text.AlignVCenter
            text: formButton.text
            color: formButton.prominent ? "white" : Qt.lighter(formButton.tint, 1.6)
            font.pixelSize: 18
            font.bold: formButton.prominent
            horizontalAlignment: Text.AlignHCenter
        }
        background: Rectangle {
            radius: 8
            color: formButton.prominent ? formButton.tint : Qt.rgba(formButton.tint.r, formButton.tint.g, formButton.tint.b, 0.25)
        }
    }

    component DateStepButton: FormButton {
        Layout.fillWidth: true
        leftPadding: 6
        rightPadding: 6
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 40

        // The title and the actions side by side, or the actions under the
        // title where the screen is too narrow for both.
        GridLayout {
            id: header
            Layout.fillWidth: true
            Layout.leftMargin: 50
            Layout.rightMargin: 50
            Layout.topMargin: 40
            readonly property bool sideBySide: titleBlock.implicitWidth + actions.implicitWidth + 40 <= screen.width - 100
            columns: sideBySide ? 3 : 1
            rowSpacing: 20
            Column {
                id: titleBlock
                spacing: 5
                Text {
                    objectName: "screenTitle"
                    text: qsTranslate("Lumora", "SÉLECTION DE L'ÉVÉNEMENT")
                    color: "white"
                    font.pixelSize: 32
                    font.weight: Font.Black
                }
                Text {
                    objectName: "connectedAsText"
                    text: EventSelection.connectedAs
                    color: EventSelection.sessionEnded ? "orange" : "grey"
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                }
            }
            Item { Layout.fillWidth: true; visible: header.sideBySide }
            Row {
                id: actions
                spacing: 10
                HeaderButton {
                    objectName: "settingsButton"
                    glyph: "⚙"
                    text: qsTranslate("Lumora", "Paramètres")
                    tip: qsTranslate("Lumora", "Ouvrir les paramètres")
                    onClicked: EventSelection.openSettings()
                }
                HeaderButton {
                    objectName: "fullScreenButton"
                    glyph: "⤡"
                    text: qsTranslate("Lumora", "Plein écran")
                    tip: qsTranslate("Lumora", "Quitter / rétablir le plein écran")
                    onClicked: EventSelection.toggleFullScreen()
                }
                HeaderButton {
                    objectName: "signInAgainButton"
                    visible: EventSelection.sessionEnded
                    glyph: "↻"
                    text: qsTranslate("Lumora", "Se reconnecter")
                    tint: "orange"
                    onClicked: EventSelection.signInAgain()
                }
                HeaderButton {
                    objectName: "signOutButton"
                    glyph: "⇥"
                    text: qsTranslate("Lumora", "Déconnexion")
                    onClicked: EventSelection.signOut()
                }
                HeaderButton {
                    objectName: "quitButton"
                    glyph: "✖"
                    text: qsTranslate("Lumora", "Fermer l'app")
                    tint: "red"
                    fillOpacity: 0.55
                    outlineOpacity: 0.4
                    tip: qsTranslate("Lumora", "Fermer Lumora proprement")
                    onClicked: EventSelection.quitApp()
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                objectName: "emptyEvents"
                anchors.centerIn: parent
                spacing: 20
                visible: EventSelection.events.length === 0
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: "🗀"; color: "grey"; font.pixelSize: 60 }
                Text {
                    objectName: "emptyEventsText"
                    text: qsTranslate("Lumora", "Aucun événement trouvé.")
                    color: "grey"
                    font.pixelSize: 22
                }
            }

            GridView {
                id: grid
                objectName: "eventGrid"
                anchors.fill: parent
                anchors.margins: 50
                visible: EventSelection.events.length > 0
                clip: true
                readonly property int columns: Math.max(1, Math.floor((width + 30) / (300 + 30)))
                cellWidth: width / columns
                // Room for a name on two lines: a wide card shows a long name whole.
                cellHeight: 2 * screen.touchMinimum + 190
                model: EventSelection.events
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                delegate: Item {
                    width: grid.cellWidth
                    height: grid.cellHeight
                    Rectangle {
                        objectName: "eventCard" + index
                        anchors.fill: parent
                        anchors.rightMargin: 30
                        anchors.bottomMargin: 30
                        radius: 15
                        color: Qt.rgba(1, 1, 1, 0.05)
                        border.width: 1
                        border.color: Qt.rgba(1, 1, 1, 0.1)
                        ColumnLayout {
                            anchors.fill: parent
                            anchors.margins: 20
                            spacing: 15
                            RowLayout {
                                Layout.fillWidth: true
                                Text { text: "▦"; color: "#0a84ff"; font.pixelSize: 26 }
                                Item { Layout.fillWidth: true }
                                AbstractButton {
                                    objectName: "deleteEventButton" + index
                                    implicitWidth: screen.touchMinimum
                                    implicitHeight: screen.touchMinimum
                                    contentItem: Text {
                                        text: "✕"; color: "red"; font.pixelSize: 20
                                        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                                    }
                                    background: Rectangle { radius: width / 2; color: Qt.rgba(1, 0, 0, 0.2) }
                                    onClicked: EventSelection.deleteEvent(index)
                                }
                            }
                            Column {
                                Layout.fillWidth: true
                                spacing: 5
                                Text {
                                    objectName: "eventName" + index
                                    width: parent.width
                                    text: modelData.name
                                    color: "white"
                                    font.pixelSize: 22
                                    font.bold: true
                                    wrapMode: Text.Wrap
                                    elide: Text.ElideRight
                                    maximumLineCount: 2
                                }
                                Text { text: modelData.dateText; color: "grey"; font.pixelSize: 15 }
                            }
                            // A name on one line leaves its room here: every card's button sits at its foot.
                            Item { Layout.fillHeight: true }
                            AbstractButton {
                                objectName: "openEventButton" + index
                                Layout.fillWidth: true
                                Layout.preferredHeight: Math.max(screen.touchMinimum, implicitHeight)
                                topPadding: 10; bottomPadding: 10
                                contentItem: Text {
                                    text: qsTranslate("Lumora", "Ouvrir l'événement")
                                    color: "white"
                                    font.pixelSize: 17
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                                background: Rectangle { radius: 8; color: Qt.rgba(1, 1, 1, 0.1) }
                                onClicked: EventSelection.openEvent(index)
                            }
                        }
                    }
                }
            }
        }

        AbstractButton {
            objectName: "createEventButton"
            Layout.fillWidth: true
            Layout.leftMargin: 50
            Layout.rightMargin: 50
            Layout.bottomMargin: 40
            Layout.preferredHeight: Math.max(screen.touchMinimum, implicitHeight)
            padding: 14
            contentItem: Row {
                spacing: 8
                Text { text: "⊕"; color: "white"; font.pixelSize: 26 }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("Lumora", "Créer un nouvel événement")
                    color: "white"
                    font.pixelSize: 20
                    font.bold: true
                }
            }
            background: Rectangle { radius: 15; color: "#0a84ff" }
            onClicked: EventSelection.openNewEventForm()
        }
    }

    Rectangle {
        objectName: "newEventLayer"
        anchors.fill: parent
        visible: opacity > 0
        opacity: EventSelection.showingNewEventForm ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
        color: Qt.rgba(0, 0, 0, 0.8)

        MouseArea { anchors.fill: parent; onClicked: EventSelection.closeNewEventForm() }

        Rectangle {
            objectName: "newEventPanel"
            anchors.centerIn: parent
            // Wide enough for the name's example in full.
            width: Math.min(600, screen.width - 40)
            // Closer margins while the name is typed, so the sheet rises whole above the keys and their accents.
            readonly property real padding: nameField.activeFocus ? 24 : 40
            height: form.implicitHeight + 2 * padding
            radius: 20
            color: Qt.rgba(0.15, 0.15, 0.15, 1)
            MouseArea { anchors.fill: parent }

            ColumnLayout {
                id: form
                anchors.fill: parent
                anchors.margins: parent.padding
                spacing: 25
                Text {
                    objectName: "newEventTitle"
                    text: qsTranslate("Lumora", "Nouvel Événement")
                    color: "white"
                    font.pixelSize: 28
                    font.bold: true
                }
                TextField {
                    id: nameField
                    objectName: "newEventNameField"
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.max(screen.touchMinimum, implicitHeight)
                    font.pixelSize: 20
                    padding: 10
                    color: "white"
                    placeholderTextColor: "grey"
                    background: Rectangle { radius: 8; color: Qt.rgba(1, 1, 1, 0.08); border.color: Qt.rgba(1, 1, 1, 0.25) }
                    placeholderText: qsTranslate("Lumora", "Nom de l'événement (Mariage de Camille)")
                    text: EventSelection.newEventName
                    onTextEdited: EventSelection.newEventName = text
                }
                RowLayout {
                    spacing: 10
                    Text { text: qsTranslate("Lumora", "Date :"); color: "white"; font.pixelSize: 17 }
                    Text {
                        objectName: "newEventDateText"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: EventSelection.newEventDateText
                        color: "white"
                        font.pixelSize: 20
                        font.bold: true
                    }
                }
                // One column per step, earlier above and later below: an
                // event months away is a few taps off.
                GridLayout {
                    Layout.fillWidth: true
                    columns: 3
                    rowSpacing: 10
                    columnSpacing: 10
                    DateStepButton { objectName: "previousDayButton"; text: qsTranslate("Lumora", "− 1 jour"); onClicked: EventSelection.shiftNewEventDays(-1) }
                    DateStepButton { objectName: "previousWeekButton"; text: qsTranslate("Lumora", "− 1 semaine"); onClicked: EventSelection.shiftNewEventWeeks(-1) }
                    DateStepButton { objectName: "previousMonthButton"; text: qsTranslate("Lumora", "− 1 mois"); onClicked: EventSelection.shiftNewEventMonths(-1) }
                    DateStepButton { objectName: "nextDayButton"; text: qsTranslate("Lumora", "+ 1 jour"); onClicked: EventSelection.shiftNewEventDays(1) }
                    DateStepButton { objectName: "nextWeekButton"; text: qsTranslate("Lumora", "+ 1 semaine"); onClicked: EventSelection.shiftNewEventWeeks(1) }
                    DateStepButton { objectName: "nextMonthButton"; text: qsTranslate("Lumora", "+ 1 mois"); onClicked: EventSelection.shiftNewEventMonths(1) }
                }
                RowLayout {
                    spacing: 20
                    Layout.alignment: Qt.AlignHCenter
                    FormButton {
                        objectName: "cancelNewEventButton"
                        text: qsTranslate("Lumora", "Annuler")
                        onClicked: EventSelection.closeNewEventForm()
                    }
                    FormButton {
                        objectName: "createAndOpenButton"
                        text: qsTranslate("Lumora", "Créer et Ouvrir")
                        tint: "#0a84ff"
                        prominent: true
                        enabled: EventSelection.canCreate
                        onClicked: EventSelection.createEvent()
                    }
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: EventSelection.askingAdminCode
        sourceComponent: Rectangle {
            objectName: "adminCodePad"
            color: Qt.rgba(0, 0, 0, 0.8)
            Popover {
                anchors.fill: parent
                onDismissed: EventSelection.cancelAdminCode()
                PinPad { model: EventSelection.adminPad }
            }
        }
    }
}
