#include "app/AppLanguage.h"
#include "core/Log.h"
#include "settings/LocalizedRawValue.h"
#include "settings/PrintFormat.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(AppLanguageTest, CurrentChoice) {
  struct Case {
    std::optional<QStringList> stored;
    AppLanguage current;
  };
  const Case cases[] = {
      {std::nullopt, AppLanguage::system},
      {QStringList{}, AppLanguage::system},
      {QStringList{"fr-CH"}, AppLanguage::system},
      {QStringList{"DE"}, AppLanguage::system},
      {QStringList{"de", "fr"}, AppLanguage::de},
      {QStringList{"en"}, AppLanguage::en},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
    if (c.stored) defaults.setValue(appleLanguagesKey, *c.stored);
    EXPECT_EQ(currentAppLanguage(defaults), c.current) << (c.stored ? c.stored->join(',').toStdString() : "absent");
  }
}

TEST(AppLanguageTest, StoringAChoice) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("settings.ini"));
  UserDefaults defaults(file);
  storeAppLanguage(AppLanguage::en, defaults);
  EXPECT_EQ(UserDefaults(file).value(appleLanguagesKey).toStringList(), QStringList{"en"}) << "on disk before a relaunch";
  storeAppLanguage(AppLanguage::system, defaults);
  EXPECT_FALSE(UserDefaults(file).contains(appleLanguagesKey));
  EXPECT_EQ(currentAppLanguage(defaults), AppLanguage::system);
}

TEST(AppLanguageTest, RelaunchStoresMarksCleanStartsAndQuitsOnlyOnceTheNewInstanceRuns) {
  struct Case {
    const char* shows;
    bool started;
    QStringList steps;
  };
  const Case cases[] = {
      {"the new instance runs", true, {"mark clean (choice on disk)", "start", "quit"}},
      {"the start fails: this run goes on", false, {"mark clean (choice on disk)", "start", "keep running"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    LogCapture log;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    UserDefaults defaults(file);
    QStringList steps;
    const bool quits = applyAndRelaunch(
        AppLanguage::de, defaults,
        {.markSessionClean =
             [&] {
               const bool stored = UserDefaults(file).value(appleLanguagesKey).toStringList() == QStringList{"de"};
               steps << (stored ? "mark clean (choice on disk)" : "mark clean (choice not stored yet)");
             },
         .startNewInstance =
             [&] {
               steps << "start";
               return c.started;
             },
         .keepRunning = [&] { steps << "keep running"; },
         .quit = [&] { steps << "quit"; }});
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(quits, c.started);
    EXPECT_EQ(log.lines().contains("❌ Redémarrage impossible : la langue s'appliquera au prochain lancement"),
              !c.started);
  }
}

TEST(AppLanguageTest, CataloguesTranslateTheInterface) {
  {
    const auto german = installInterfaceTranslator(AppLanguage::de);
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(displayName(PrintFormat::landscape10x15), QStringLiteral("10x15 cm Querformat"));
  }
  {
    const auto english = installInterfaceTranslator(AppLanguage::en);
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(displayName(PrintFormat::strip5x15), QStringLiteral("5x15 cm Strip Portrait"));
  }
  EXPECT_EQ(installInterfaceTranslator(AppLanguage::fr), nullptr) << "French is the source language";
  EXPECT_EQ(displayName(PrintFormat::landscape10x15), QStringLiteral("10x15 cm Paysage"));
}

}  // namespace
}  // namespace lumora
