#include "support/ScreenTest.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// A key over a button, as a pad key lies over a dock face, and a shield
// beneath both: each counts the taps and presses it answered.
constexpr char stackedControls[] = R"(
import QtQuick
import Lumora

Item {
    id: root
    property int shieldTaps: 0
    property int buttonTaps: 0
    property int buttonPresses: 0
    property int keyTaps: 0

    TouchShield {
        anchors.fill: parent
        onTapped: root.shieldTaps++
    }
    Item {
        objectName: "button"
        x: 100; y: 100; width: 300; height: 300
        TouchTap {
            onActivated: root.buttonTaps++
            onDownChanged: if (down) root.buttonPresses++
        }
    }
    Item {
        objectName: "key"
        x: 150; y: 150; width: 100; height: 100
        TouchTap { onActivated: root.keyTaps++ }
    }
}
)";

class TouchTapScreenTest : public ::testing::TestWithParam<test::Finger> {};

// Qt hands a press to every handler beneath the control that took it and has
// them report the tap on the lift: only the top control may answer it, and
// the button beneath may not even look pressed.
TEST_P(TouchTapScreenTest, OnlyTheTopControlAnswersATap) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("StackedControls.qml"));
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(stackedControls);
  out.close();
  constexpr int taps = 12;
  QObject* root = nullptr;
  test::ScreenOptions options;
  options.size = {600, 500};
  options.afterLoad = [&](QQuickView& view) {
    root = view.rootObject();
    for (int i = 0; i < taps; ++i) test::fingerTapItem(view, QStringLiteral("key"), GetParam());
    test::fingerTap(view, {120, 120}, GetParam());
    test::fingerTap(view, {550, 450}, GetParam());
    EXPECT_EQ(root->property("keyTaps").toInt(), taps);
    EXPECT_EQ(root->property("buttonTaps").toInt(), 1);
    EXPECT_EQ(root->property("buttonPresses").toInt(), 1) << "the button beneath looked pressed";
    EXPECT_EQ(root->property("shieldTaps").toInt(), 1);
  };
  const test::ScreenShot shot = test::captureScreen(
      file, GetParam() == test::Finger::touch ? QStringLiteral("touch-tap-stacked") : QStringLiteral("pointer-tap-stacked"),
      options);
  EXPECT_EQ(shot.warnings, QStringList{});
  EXPECT_NE(root, nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachFinger, TouchTapScreenTest, ::testing::Values(test::Finger::touch, test::Finger::pointer),
                         [](const ::testing::TestParamInfo<test::Finger>& info) {
                           return std::string(info.param == test::Finger::touch ? "touch" : "pointer");
                         });

}  // namespace
}  // namespace lumora
