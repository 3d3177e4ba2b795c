/*
 * Checks how a printer's page set-up is named, stored, validated and turned into a QPageLayout. A
 * set-up is saved under a key made of the printer and the format, and must read back equal under
 * that key and no other tested one. Records that do not fit are refused as a whole, not repaired.
 */
#include "photo/PageSetup.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(PageSetupTest, KeysNameThePrinterAsGivenAndTheFormatOrCustomFormat) {
  const QString printer = QStringLiteral("Canon SELPHY CP1500 (salle é)");
  EXPECT_EQ(PageSetup::key(printer, PrintFormat::landscape10x15, std::nullopt),
            QStringLiteral("customPrintInfo_Canon SELPHY CP1500 (salle é)_10x15 cm Paysage"));
  EXPECT_NE(PageSetup::key(printer, PrintFormat::landscape10x15, std::nullopt),
            PageSetup::key(printer, PrintFormat::portrait10x15, std::nullopt));
  const QString custom = PageSetup::key(printer, PrintFormat::portrait13x18, QStringLiteral("F1"));
  EXPECT_EQ(custom, QStringLiteral("customPrintInfo_Canon SELPHY CP1500 (salle é)_customFormat_F1"));
  // Once a custom format is given, its id replaces the print format in the key, so two different
  // formats yield the same key.
  EXPECT_EQ(custom, PageSetup::key(printer, PrintFormat::landscape20x30, QStringLiteral("F1")));
}

TEST(PageSetupTest, StoredSetUpReadsBackWhole) {
  QTemporaryDir dir;
  // The settings live in a temporary file, so the test does not touch the user's own.
  UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
  const PageSetup setup{QStringLiteral("Selphy"), QSizeF(442.32, 297.6), QPageLayout::Landscape, QMarginsF(1, 2, 3, 4)};
  setup.store(defaults, QStringLiteral("Selphy"), PrintFormat::landscape10x15, std::nullopt);
  EXPECT_EQ(PageSetup::load(defaults, QStringLiteral("Selphy"), PrintFormat::landscape10x15, std::nullopt), setup);
  EXPECT_FALSE(PageSetup::load(defaults, QStringLiteral("Selphy"), PrintFormat::portrait10x15, std::nullopt));
}

TEST(PageSetupTest, AnythingButSuchARecordLoadsAsNone) {
  // The first three are no record at all. Each of the others breaks one rule: a zero width, an
  // unknown orientation, three margins instead of four, or another kind.
  const QByteArray cases[] = {
      "",
      "garbage",
      "{}",
      R"({"kind":"lumoraPageSetup","paperWidth":0,"paperHeight":10,"orientation":"portrait","margins":[0,0,0,0]})",
      R"({"kind":"lumoraPageSetup","paperWidth":10,"paperHeight":10,"orientation":"sideways","margins":[0,0,0,0]})",
      R"({"kind":"lumoraPageSetup","paperWidth":10,"paperHeight":10,"orientation":"portrait","margins":[0,0,0]})",
      R"({"kind":"other","paperWidth":10,"paperHeight":10,"orientation":"portrait","margins":[0,0,0,0]})",
  };
  for (const QByteArray& data : cases) EXPECT_FALSE(PageSetup::decoded(data)) << data.toStdString();
}

TEST(PageSetupTest, LayoutKeepsThePaperAsItLies) {
  for (const auto orientation : {QPageLayout::Landscape, QPageLayout::Portrait}) {
    // The paper is given as it lies, wider than tall in landscape. QPageLayout swaps the sides of
    // a portrait page size for landscape, so passing 442.2×297.6 on unchanged would turn it twice.
    const QSizeF paper = orientation == QPageLayout::Landscape ? QSizeF(442.2, 297.6) : QSizeF(297.6, 442.2);
    const PageSetup setup{QStringLiteral("P"), paper, orientation, QMarginsF(5, 6, 7, 8)};
    const QPageLayout layout = setup.pageLayout();
    EXPECT_NEAR(layout.fullRect(QPageLayout::Point).width(), paper.width(), 0.01);
    EXPECT_NEAR(layout.fullRect(QPageLayout::Point).height(), paper.height(), 0.01);
    const PageSetup back = PageSetup::fromLayout(QStringLiteral("P"), layout);
    EXPECT_EQ(back.orientation, orientation);
    EXPECT_EQ(back.margins, setup.margins);
  }
}

TEST(PageSetupTest, PaperIsDescribedInWholeMillimetresWidthFirst) {
  // At 72 points to the inch, 442.32 points are 156.04 mm and 297.6 are 104.99 mm. The second must
  // be rounded to 105; cutting off the decimals would give 104.
  const PageSetup setup{QStringLiteral("P"), QSizeF(442.32, 297.6), QPageLayout::Landscape, QMarginsF()};
  EXPECT_EQ(setup.paperSizeDescription(), QStringLiteral("156×105mm"));
}

}  // namespace
}  // namespace lumora
