#include "shell/AppRouter.h"
#include "settings/BoothEvent.h"
#include "support/InMemorySecureStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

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
  QSignalSpy modeChanges(&router, &AppRouter::currentModeChanged);

  router.navigate(AppMode::photo);
  router.navigate(AppMode::photo);
  EXPECT_EQ(router.currentMode(), AppMode::photo);
  EXPECT_EQ(modeChanges.count(), 1);
  EXPECT_TRUE(router.isAdmin());
  EXPECT_EQ(router.forcedDesignIndex(), 1);
}

}  // namespace
}  // namespace lumora
