import QtQuick

// The booth's screens. The booth sizes them for its window before the first
// screen is built, and puts them in the window once it is.
ContentView {
}
