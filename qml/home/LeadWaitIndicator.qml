import QtQuick
import QtQuick.Controls

// The gate's spinner. It comes in its own file, loaded while the gate shows,
// so the home screen starts without the controls' style plugins.
BusyIndicator {
    width: 28
    height: 28
}
