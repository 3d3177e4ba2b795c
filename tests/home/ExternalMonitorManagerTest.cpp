/*
 * Checks that the manager owns at most one window at a time, made by the factory handed to it. A
 * rig supplies that factory, counts windows built and destroyed, and records visibility signals,
 * so a test drives toggleWindow and compares the counts. The last test calls the real window
 * creation instead.
 */
#include "home/ExternalMonitorManager.h"

#include "core/Log.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora {
namespace {

struct Rig {
  int built = 0;
  int destroyed = 0;
  bool screenAvailable = true;
  ExternalMonitorManager manager{[this]() -> std::unique_ptr<QObject> {
    // A null result stands for having no second screen; it returns before the count, so built
    // holds only real windows.
    if (!screenAvailable) return nullptr;
    ++built;
    auto window = std::make_unique<QObject>();
    QObject::connect(window.get(), &QObject::destroyed, [this] { ++destroyed; });
    return window;
  }};
  QSignalSpy visibility{&manager, &ExternalMonitorManager::isWindowVisibleChanged};
};

TEST(ExternalMonitorManagerTest, TheWindowIsBuiltOnFirstShowAndDroppedOnHide) {
  Rig rig;
  rig.manager.toggleWindow(true);
  rig.manager.toggleWindow(true);
  EXPECT_TRUE(rig.manager.isWindowVisible());
  EXPECT_EQ(rig.built, 1);

  rig.manager.toggleWindow(false);
  rig.manager.toggleWindow(false);
  EXPECT_FALSE(rig.manager.isWindowVisible());
  EXPECT_EQ(rig.destroyed, 1);

  rig.manager.toggleWindow(true);
  EXPECT_EQ(rig.built, 2) << "showing again builds a new window";
  // Show, hide and show again make three changes; the two repeated calls add no signal.
  EXPECT_EQ(rig.visibility.count(), 3);
}

TEST(ExternalMonitorManagerTest, WithoutAScreenNothingShowsAndTheNextShowTriesAgain) {
  Rig rig;
  rig.screenAvailable = false;
  rig.manager.toggleWindow(true);
  EXPECT_FALSE(rig.manager.isWindowVisible());
  EXPECT_EQ(rig.visibility.count(), 0);

  rig.screenAvailable = true;
  rig.manager.toggleWindow(true);
  EXPECT_TRUE(rig.manager.isWindowVisible());
}

TEST(ExternalMonitorManagerTest, TheBoothsOwnScreenIsNeverCovered) {
  // The result below depends on the test platform offering exactly one screen, so the test stops
  // here otherwise.
  ASSERT_EQ(QGuiApplication::screens().size(), 1);
  LogCapture log;
  EXPECT_EQ(ExternalMonitorManager::createSecondDisplayWindow(QGuiApplication::primaryScreen()->name()), nullptr);
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral(
                             "🖥️ Écran externe : aucun second écran détecté, la fenêtre n'est pas ouverte")});
}

}  // namespace
}  // namespace lumora
