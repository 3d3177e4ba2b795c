/*
 * Types codes into the lock screen's and the recovery menu's entries, then reads back the event
 * configuration, the warning and the saved state. A small table gives the way to each entry and to
 * its stored value, so the same checks run on both. The rig shares one settings store between the
 * two models, which is why a code typed in one can be compared with the admin code.
 */
#include "admin/AdminHomeSettingsModel.h"
#include "admin/AdminRecoveryMenuCardModel.h"

#include "support/RecordingAssetImport.h"
#include "support/SettingsStoreRig.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

struct CodesRig : test::SettingsStoreRig {
  test::RecordingAssetImport importer;
  AdminHomeSettingsModel home{settings, pictures, importer.step()};
  AdminRecoveryMenuCardModel recovery{settings, defaults};
};

// The event's two codes typed in the admin panel: the lock screen's and the recovery menu's.
struct CodeField {
  const char* name;
  AdminPinCodeEntry* (*entry)(CodesRig&);
  QString (*stored)(const EventConfig&);
  // What a fresh rig stores before any typing. A refused code must leave exactly this value.
  QString before;
};

const CodeField codeFields[] = {
    {"lock screen", [](CodesRig& rig) { return rig.home.lockCode(); },
     [](const EventConfig& config) { return config.lockscreen.pinCode; }, QStringLiteral("7518")},
    {"recovery menu", [](CodesRig& rig) { return rig.recovery.code(); },
     [](const EventConfig& config) { return config.recoveryMenu.pinCode; }, QString()},
};

TEST(AdminPinCodeEntryTest, FourAsciiDigitsAreStoredAndAnythingElseKeepsTheStoredCode) {
  const QString rule = QStringLiteral("Le code doit comporter 4 chiffres.");
  struct Case {
    QString typed;
    bool stored;
    QString warning;
  };
  // "1111" equals the admin code set below: it is stored all the same, with a warning. The empty
  // text is refused silently, the other bad ones with the rule.
  const Case cases[] = {
      {QStringLiteral("4821"), true, QString()},
      {QStringLiteral("1111"), true, QStringLiteral("Ce code est identique au code admin.")},
      {QStringLiteral("12a3"), false, rule},
      {QStringLiteral("123456"), false, rule},
      {QStringLiteral("\u0661\u0662\u0663\u0664"), false, rule},  // Arabic-Indic digits: no pad key types them
      {QStringLiteral("1"), false, rule},
      {QStringLiteral("12"), false, rule},
      {QStringLiteral("123"), false, rule},
      {QString(), false, QString()},
  };
  for (const CodeField& field : codeFields) {
    for (const Case& c : cases) {
      SCOPED_TRACE(QStringLiteral("%1: '%2'").arg(QString::fromLatin1(field.name), c.typed).toStdString());
      CodesRig rig;
      rig.settings.updateActiveEvent([](BoothEvent& e) { e.config.adminPinCode = QStringLiteral("1111"); });
      AdminPinCodeEntry& entry = *field.entry(rig);
      EXPECT_EQ(entry.edit(c.typed), c.stored);
      // Typing "12" for the lock screen must leave "7518" in place.
      EXPECT_EQ(field.stored(rig.config()), c.stored ? c.typed : field.before);
      EXPECT_EQ(entry.warning(), c.warning);
      EXPECT_EQ(entry.isSaved(), c.stored);
    }
  }
}

TEST(AdminPinCodeEntryTest, StoredCodesNeverReachTheScreens) {
  CodesRig rig;
  ASSERT_TRUE(rig.home.lockCode()->edit(QStringLiteral("3095")));
  ASSERT_TRUE(rig.recovery.code()->edit(QStringLiteral("4821")));
  for (const char* block : {"lockscreen", "recoveryMenu"}) {
    const QVariantMap shown = rig.settings.activeConfig().value(QString::fromLatin1(block)).toMap();
    // The key must exist first, because a missing key would also read as an empty string below.
    EXPECT_TRUE(shown.contains(QStringLiteral("pinCode"))) << block;
    EXPECT_EQ(shown.value(QStringLiteral("pinCode")).toString(), QString()) << block;
  }
  EXPECT_EQ(rig.config().lockscreen.pinCode, QStringLiteral("3095"));
  EXPECT_TRUE(rig.home.lockCode()->isSet());
}

TEST(AdminPinCodeEntryTest, ANewVisitForgetsTheLastRefusal) {
  for (const CodeField& field : codeFields) {
    SCOPED_TRACE(field.name);
    CodesRig rig;
    AdminPinCodeEntry& entry = *field.entry(rig);
    entry.edit(QStringLiteral("12"));
    EXPECT_FALSE(entry.warning().isEmpty());
    // Each entry belongs to one of these two models, so opening both covers either table row.
    rig.home.open();
    rig.recovery.open();
    EXPECT_EQ(entry.warning(), QString());
  }
}

}  // namespace
}  // namespace lumora
