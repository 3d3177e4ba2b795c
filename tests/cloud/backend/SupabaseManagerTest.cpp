/*
 * Checks how backend settings are looked up by key and how the current user's id becomes a folder
 * name. The lookups get their own environment object and ini path, so each test decides which
 * source holds a value.
 */
#include "cloud/backend/SupabaseManager.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(SupabaseManagerTest, ValuesComeFromTheEnvironmentThenTheSettingsFile) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("backend.ini"));
  {
    // The inner scope ends before the first lookup because QSettings writes its pending values at
    // the latest when destroyed, and loadString is given only the path.
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(QStringLiteral("SUPABASE_HOST"), QStringLiteral("file.example"));
    settings.setValue(QStringLiteral("SUPABASE_ANON_KEY"), QString());
  }
  QProcessEnvironment environment;
  EXPECT_EQ(SupabaseManager::loadString(QStringLiteral("SUPABASE_HOST"), environment, file), "file.example");
  EXPECT_EQ(SupabaseManager::loadString(QStringLiteral("SUPABASE_ANON_KEY"), environment, file), std::nullopt)
      << "an empty value counts as missing";
  environment.insert(QStringLiteral("SUPABASE_HOST"), QStringLiteral("env.example"));
  EXPECT_EQ(SupabaseManager::loadString(QStringLiteral("SUPABASE_HOST"), environment, file), "env.example");
}

TEST(SupabaseManagerDeathTest, MissingHostStopsTheProcessNamingTheKeyAndWhereItIsRead) {
  QProcessEnvironment environment;
  // The entry is present but empty, so the process must stop for an empty value as well as for an
  // absent one.
  environment.insert(QStringLiteral("SUPABASE_HOST"), QString());
  EXPECT_DEATH(SupabaseManager::requireString(QStringLiteral("SUPABASE_HOST"), environment, "/nonexistent/backend.ini"),
               "Clé 'SUPABASE_HOST' absente.*/nonexistent/backend.ini");
}

TEST(SupabaseManagerTest, UserFolder) {
  SupabaseManager manager(std::make_unique<BackendClient>(QUrl(QStringLiteral("https://example")), QStringLiteral("key")));
  EXPECT_EQ(manager.userFolder(), QStringLiteral("anonymous"));
  manager.client().setCurrentUserID(QStringLiteral("3F2504E0-4F89-11D3-9A0C-0305E82C3301"));
  EXPECT_EQ(manager.userFolder(), QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301"));
  // Clearing the id brings "anonymous" back, so the folder follows the current id and is not kept
  // from the previous call.
  manager.client().setCurrentUserID(std::nullopt);
  EXPECT_EQ(manager.userFolder(), QStringLiteral("anonymous"));
}

}  // namespace
}  // namespace lumora
