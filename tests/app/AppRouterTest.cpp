/*
 * Checks which screen a router starts on, what navigation leaves alone, and where a restarted run
 * comes back. Each case writes its stored values to an ini file in its own temporary folder, then
 * builds AppSettings and, over both, AppRouter. The mode is read straight after construction, so
 * the values must be in place before the router is built. The relaunch test hands state from one
 * router to the next through that ini file.
 */
#include "settings/BoothEvent.h"
#include "shell/AppRouter.h"
#include "support/InMemorySecureStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace lumora {
namespace {

// Gives a one-event JSON array in compact form, without spaces after colons: the 1e400 case below
// depends on that, as its replace looks for the exact text "printLimit":400.
QByteArray storedList(const QString& id) {
  BoothEvent event = BoothEvent::makeFallback();
  event.id = id;
  return QJsonDocument(encodeJson(QList{event}).toArray()).toJson(QJsonDocument::Compact);
}

TEST(AppRouterTest, FirstScreen) {
  struct Case {
    const char* what;
    std::optional<QString> autoLaunch;
    std::optional<QByteArray> events;
    AppMode mode;
    std::optional<QString> keyAfter;  // none: the key is absent afterwards
  };
  // With "B" chosen and only "A" stored, the choice is dropped and its key removed. In the 1e400
  // row the number is beyond a double's range, about 1.8e308, yet event A is still found and home
  // opens.
  const Case cases[] = {
      {"no auto-launch event", std::nullopt, storedList("A"), AppMode::eventSelection, std::nullopt},
      {"auto-launch event in the list", QStringLiteral("A"), storedList("A"), AppMode::home, QStringLiteral("A")},
      {"auto-launch event deleted", QStringLiteral("B"), storedList("A"), AppMode::eventSelection, std::nullopt},
      {"no stored list", QStringLiteral("A"), std::nullopt, AppMode::eventSelection, std::nullopt},
      // The list is kept aside: the event may come back from the copy, so the choice stays.
      {"unreadable list", QStringLiteral("A"), QByteArray("[{\"id\":\"A\"}]"), AppMode::eventSelection,
       QStringLiteral("A")},
      {"value JSON cannot hold costs a setting, not the list", QStringLiteral("A"),
       storedList("A").replace("\"printLimit\":400", "\"printLimit\":1e400"), AppMode::home, QStringLiteral("A")},
      {"empty text is no auto-launch", QString(), storedList("A"), AppMode::eventSelection, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
    if (c.autoLaunch) defaults.setValue(QStringLiteral("autoLaunchEventID"), *c.autoLaunch);
    if (c.events) defaults.setValue(QStringLiteral("savedAllEvents"), *c.events);

    test::InMemorySecureStore keyring;
    const AppSettings settings(defaults, keyring);
    const AppRouter router(defaults, settings);
    EXPECT_EQ(router.currentMode(), c.mode);
    EXPECT_FALSE(router.isAdmin());
    EXPECT_EQ(router.forcedDesignIndex(), std::nullopt);
    // Presence is checked apart from the text, because a key holding empty text still counts as
    // present, as the last row expects.
    EXPECT_EQ(defaults.contains(QStringLiteral("autoLaunchEventID")), c.keyAfter.has_value());
    if (c.keyAfter) {
      EXPECT_EQ(defaults.string(QStringLiteral("autoLaunchEventID")), *c.keyAfter);
    }
  }
}

TEST(AppRouterTest, NavigateChangesOnlyTheMode) {
  QTemporaryDir dir;
  UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
  test::InMemorySecureStore keyring;
  const AppSettings settings(defaults, keyring);
  AppRouter router(defaults, settings);
  router.setIsAdmin(true);
  router.setForcedDesignIndex(1);
  // Attached after the setters, so the count covers the two navigate calls: the second asks for
  // the mode already shown and emits no signal.
  QSignalSpy modeChanges(&router, &AppRouter::currentModeChanged);

  router.navigate(AppMode::photo);
  router.navigate(AppMode::photo);
  EXPECT_EQ(router.currentMode(), AppMode::photo);
  EXPECT_EQ(modeChanges.count(), 1);
  EXPECT_TRUE(router.isAdmin());
  EXPECT_EQ(router.forcedDesignIndex(), 1);
}

// A run that had left the event selection and ended without a clean quit (a
// relaunch, a crash) comes back on the active event's home; a clean quit, or a
// run that went back to the selection, leaves the first screen to the
// auto-launch choice.
TEST(AppRouterTest, ARelaunchComesBackWhereTheGuestsWere) {
  struct Case {
    const char* what;
    std::vector<AppMode> visits;
    bool cleanQuit;
    AppMode next;
  };
  // No auto-launch key is stored here, so home as the next screen comes from what the earlier run
  // left behind. The photo and admin rows give home too: the last screen itself is not restored.
  const Case cases[] = {
      {"relaunched from home", {AppMode::home}, false, AppMode::home},
      {"crashed in a session", {AppMode::home, AppMode::photo}, false, AppMode::home},
      {"relaunched from the admin panel", {AppMode::home, AppMode::admin}, false, AppMode::home},
      {"back on the selection before the relaunch",
       {AppMode::home, AppMode::eventSelection},
       false,
       AppMode::eventSelection},
      {"quit cleanly from home", {AppMode::home}, true, AppMode::eventSelection},
      {"never left the selection", {}, false, AppMode::eventSelection},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
    defaults.setValue(QStringLiteral("savedAllEvents"), storedList("A"));
    test::InMemorySecureStore keyring;
    const AppSettings settings(defaults, keyring);
    {
      // This router is destroyed before the next one is built. Its destruction alone is no clean
      // quit: without forgetResume, a run that ended on home still resumes.
      AppRouter run(defaults, settings);
      ASSERT_EQ(run.currentMode(), AppMode::eventSelection);
      for (AppMode mode : c.visits) run.navigate(mode);
      if (c.cleanQuit) run.forgetResume();
    }
    defaults.sync();
    UserDefaults reread(dir.filePath(QStringLiteral("settings.ini")));
    const AppRouter next(reread, settings);
    EXPECT_EQ(next.currentMode(), c.next);
  }
}

}  // namespace
}  // namespace lumora
