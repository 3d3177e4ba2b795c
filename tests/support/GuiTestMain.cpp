#include "platform/display/WindowGraphics.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// The main of test executables that draw text or build input events: those
// need a GUI application (the offscreen platform serves without a display).
// Listed among a suite's sources, it stands in for the core application main.
int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Screens draw as in the booth: on the main thread (see the booth's main).
  if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  lumora::WindowGraphics::drawWithoutDepthBuffer();
  // A finger's moves reach the screen one by one: a test's window draws only a
  // few frames a second, and Qt Quick would merge the moves between two frames
  // into one, which a scrolling column takes as the start of a drag only.
  if (!qEnvironmentVariableIsSet("QML_NO_TOUCH_COMPRESSION")) qputenv("QML_NO_TOUCH_COMPRESSION", "1");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
