/*
 * Checks the model behind the lead-capture settings: named values written with write(), a logo
 * copied in through an import step, and a staff code that is accepted or refused. The rig supplies
 * real settings and defaults, and its importer leaves each copy pending until finishAll(), so a
 * test decides when an import ends and whether it fails. Results are read from the active event's
 * configuration, from the defaults or from the section itself.
 */
#include "admin/AdminLeadCaptureSettingsModel.h"

#include "home/HomeController.h"
#include "support/RecordingAssetImport.h"
#include "support/SettingsStoreRig.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

struct LeadRig : test::SettingsStoreRig {
  // Declared before `section`, whose constructor takes the step from it.
  test::RecordingAssetImport importer;
  AdminLeadCaptureSettingsModel section{settings, defaults, pictures, importer.step()};

  const LeadCaptureConfig& lead() const { return settings.activeEvent().config.leadCapture; }
  // Creates an actual file for the import to copy, with the same few bytes whatever the suffix.
  // The QFile closes on return, so the content is written out by the time the URL is used.
  QUrl chosenFile(const QString& name) const {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("\xff\xd8\xff");
    return QUrl::fromLocalFile(path);
  }
};

TEST(AdminLeadCaptureSettingsModelTest, ChoicesTextsAndLogoAreKeptWhileTheLockIsOff) {
  LeadRig rig;
  EXPECT_FALSE(rig.lead().isEnabled);
  ASSERT_TRUE(rig.section.write(QStringLiteral("isEnabled"), true));
  EXPECT_TRUE(rig.lead().askFirstName && rig.lead().askLastName && rig.lead().askEmail);
  EXPECT_FALSE(rig.lead().askPhone);
  EXPECT_EQ(rig.lead().boothTitle, QStringLiteral("Prêt à sourire ?"));

  ASSERT_TRUE(rig.section.write(QStringLiteral("askPhone"), true));
  ASSERT_TRUE(rig.section.write(QStringLiteral("askEmail"), false));
  ASSERT_TRUE(rig.section.write(QStringLiteral("legalDisclaimer"), QStringLiteral("Ligne 1\nLigne 2")));
  rig.section.importLogo(rig.chosenFile(QStringLiteral("logo.jpg")));
  rig.importer.finishAll();
  // A full copy taken with changed choices, text and logo in place. Switching off and on again
  // must bring back exactly this, not the initial choices.
  const LeadCaptureConfig before = rig.lead();

  ASSERT_TRUE(rig.section.write(QStringLiteral("isEnabled"), false));
  ASSERT_TRUE(rig.section.write(QStringLiteral("isEnabled"), true));
  EXPECT_EQ(rig.lead(), before);
  EXPECT_EQ(rig.lead().legalDisclaimer, QStringLiteral("Ligne 1\nLigne 2"));
  // write() turns down the logo path, which is set through importLogo(), and also a text given for
  // a yes/no value.
  EXPECT_FALSE(rig.section.write(QStringLiteral("customWebLogoPath"), QStringLiteral("/etc/passwd")));
  EXPECT_FALSE(rig.section.write(QStringLiteral("askPhone"), QStringLiteral("yes")));
}

// Importing one file twice must give two copies under different names; both end in the original
// name after an underscore, so the part before it tells them apart. Clearing the logo empties the
// stored path but leaves the copy on disk.
TEST(AdminLeadCaptureSettingsModelTest, LogoImportedTwiceKeepsBothCopiesAndTheTrashKeepsTheFile) {
  LeadRig rig;
  const QUrl chosen = rig.chosenFile(QStringLiteral("Logo société.png"));
  rig.section.importLogo(chosen);
  rig.importer.finishAll();
  const QString first = rig.section.logoPath();
  rig.section.importLogo(chosen);
  rig.importer.finishAll();
  const QString second = rig.section.logoPath();
  EXPECT_NE(first, second);
  EXPECT_EQ(QDir(AdminLeadCaptureSettingsModel::logoFolder(rig.pictures)).entryList(QDir::Files).size(), 2);
  EXPECT_TRUE(second.endsWith(QStringLiteral("_Logo société.png")));
  EXPECT_TRUE(rig.section.logoExists());
  rig.section.clearLogo();
  EXPECT_TRUE(rig.section.logoPath().isEmpty());
  EXPECT_TRUE(QFileInfo::exists(second));
}

TEST(AdminLeadCaptureSettingsModelTest, AFailedCopyStoresNoPath) {
  LeadRig rig;
  // Set before the import starts. The failure must leave the path empty and carry its message
  // through to the section's import object.
  rig.importer.fail = true;
  rig.section.importLogo(rig.chosenFile(QStringLiteral("logo.png")));
  rig.importer.finishAll();
  EXPECT_TRUE(rig.section.logoPath().isEmpty());
  EXPECT_EQ(rig.section.logoImport()->message(), QStringLiteral("copie impossible"));
}

TEST(AdminLeadCaptureSettingsModelTest, TheBypassCodeIsFourDigitsOrNothingIsStored) {
  struct Case {
    QString typed;
    bool stored;
  };
  // Four characters are not enough: the entry with a leading space and the one with a letter have
  // the right length and are refused. QChar::isDigit accepts the Arabic-Indic digits, so a check
  // built on it would let them through.
  const Case cases[] = {
      {QStringLiteral("1234"), true},
      {QStringLiteral("0000"), true},
      {QStringLiteral("12a3"), false},
      {QStringLiteral("123456"), false},
      {QStringLiteral("١٢٣٤"), false},  // Arabic-Indic digits: no pad key types them
      {QStringLiteral("1"), false},
      {QStringLiteral("12"), false},
      {QStringLiteral("123"), false},
      {QString(), false},
      {QStringLiteral(" 123"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // A fresh rig for each case, so a code stored by one cannot be mistaken for the result of the
    // next.
    LeadRig rig;
    EXPECT_EQ(rig.section.submitBypassCode(c.typed), c.stored);
    // The fallback is the built-in code, so reading that back shows that a refused entry stored
    // nothing.
    EXPECT_EQ(rig.defaults.value(HomeController::bypassPinCodeKey, HomeController::defaultBypassPinCode).toString(),
              c.stored ? c.typed : QStringLiteral("8574"));
    EXPECT_EQ(rig.section.bypassCodeMessage(), c.stored ? QString() : QStringLiteral("Le code doit comporter 4 chiffres."));
    EXPECT_EQ(rig.section.bypassCodeSaved(), c.stored);
  }
}

}  // namespace
}  // namespace lumora
