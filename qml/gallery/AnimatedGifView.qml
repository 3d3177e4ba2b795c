import QtQuick

// Plays a GIF file with the timing stored in it, fitted whole into the area.
// A file that does not decode leaves the area empty.
AnimatedImage {
    fillMode: Image.PreserveAspectFit
    playing: true
    cache: false
}
