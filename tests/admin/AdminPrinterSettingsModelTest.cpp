/*
 * Drives the printers page's model directly, with no screen, and compares the rows and messages it
 * offers with the stored event. The first fixture replaces the system's printers with a list the
 * tests can edit and with printers that have no papers; the second adds a model on the real print
 * system for the tests that need a queue. Rows are found by key, and both models read and write
 * the same settings, so a change made through the model or straight in the store shows in the next
 * read. Most tests open the page first, since opening is what reads the printer list.
 */
#include "admin/AdminPrinterSettingsModel.h"
#include "photo/PageSetup.h"
#include "photo/PrintedPdf.h"
#include "support/InMemorySecureStore.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

const QString printerA = QStringLiteral("Printer A");

PrintDesign designIn(PrintFormat format) {
  PrintDesign design;
  design.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
  design.format = format;
  return design;
}

// A real settings store in a temporary directory, with the secrets kept in memory. The members are
// built in the order they are declared, so what the model takes by reference has to stay above it.
class AdminPrinterSettingsModelTest : public ::testing::Test {
 protected:
  // Writes to the store without passing through the model, for states its own checks would refuse.
  void configure(const std::function<void(EventConfig&)>& change) {
    settings.updateActiveEvent([&](BoothEvent& event) { change(event.config); });
  }
  void useDesigns(const QList<PrintFormat>& formats) {
    configure([&](EventConfig& config) {
      config.designs.clear();
      for (PrintFormat format : formats) config.designs.append(designIn(format));
    });
  }
  const EventConfig& config() { return settings.activeEvent().config; }
  // Searches the built-in and the custom rows together. An unknown key gives an empty map, whose
  // values read as empty strings and lists.
  QVariantMap row(const QString& key) {
    for (const QVariant& row : model.printerRows() + model.customRows())
      if (row.toMap().value(QStringLiteral("key")) == key) return row.toMap();
    return {};
  }
  // A row holds one capture, or two when landscape jobs need their own; index 1 is then the
  // landscape one. An index past the end gives an empty map.
  QVariantMap capture(const QString& rowKey, int index = 0) {
    return row(rowKey).value(QStringLiteral("captures")).toList().value(index).toMap();
  }
  // Goes through the sheet as a user would and returns the id of the last stored format. Use sizes
  // the sheet accepts: after a refusal this would be the id of an older format, or an empty string
  // if there is none.
  QString addCustomFormat(const QString& width, const QString& height, const QString& name = {}) {
    model.openNewFormatSheet();
    model.setNewFormatName(name);
    model.setNewFormatWidth(width);
    model.setNewFormatHeight(height);
    model.createCustomFormat();
    return config().customFormats.isEmpty() ? QString() : config().customFormats.last().id;
  }
  QString customRowsHeader() {
    return model.customRows().last().toMap().value(QStringLiteral("header")).toString();
  }
  QColor previewAt(int x, int y) { return model.previewImage().pixelColor(x, y); }

  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  test::InMemorySecureStore secrets;
  AppSettings settings{defaults, secrets};
  // The backend is declared below and does not exist yet when this is built. Passing a function
  // puts off the access until the print path asks for it, so it must not be called during
  // construction.
  PrintManager printing{settings, defaults, [this]() -> BackendClient& { return backend; },
                        dir.filePath(QStringLiteral("Pictures")), QUrl(QStringLiteral("https://site.test"))};
  BackendClient backend{QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("key")};
  PrintTracker tracker{defaults};
  // Read through the function given to the model, so a test can plug in a printer by appending a
  // name.
  QStringList systemPrinters{printerA};
  AdminPrinterSettingsModel model{
      settings, defaults, printing, tracker,
      PrinterSystem{[this] { return systemPrinters; }, [](const QString&) { return QList<QPageSize>{}; }}};
};

TEST_F(AdminPrinterSettingsModelTest, OpeningReadsThePrintersAndStartsAfresh) {
  model.open();
  // "Aucune" comes first, then the one system printer.
  ASSERT_EQ(model.printers().size(), 2);
  EXPECT_EQ(model.printers()[0].toMap().value(QStringLiteral("value")), QStringLiteral("Aucune"));
  EXPECT_EQ(model.printers()[1].toMap().value(QStringLiteral("text")), printerA);
  model.openNewFormatSheet();
  model.setNewFormatWidth(QStringLiteral("70"));
  // A printer added while the page is open is not seen until the page is opened again, when the
  // count goes from 2 to 3.
  systemPrinters.append(QStringLiteral("Printer B"));
  EXPECT_EQ(model.printers().size(), 2) << "no refresh while the page stays open";
  model.open();
  EXPECT_EQ(model.printers().size(), 3);
  EXPECT_FALSE(model.showNewFormatSheet());
  EXPECT_EQ(model.newFormatWidth(), QStringLiteral("100"));
  EXPECT_EQ(model.newFormatHeight(), QStringLiteral("150"));
}

TEST_F(AdminPrinterSettingsModelTest, ConfigurationControlsFollowBrandRowAndPrinter) {
  useDesigns({PrintFormat::portrait10x15, PrintFormat::portrait13x18});
  model.open();
  struct Case {
    const char* name;
    PrinterBrand brand;
    QString printer;
    // Covers 10x15 and 5x15, the two rows that are there whatever the designs. The other flag
    // covers the 13x18 row, which comes from a design.
    bool fixedRowControls;
    bool standardRowControls;
  };
  const Case cases[] = {
      {"DNP hides the fixed rows' controls", PrinterBrand::dnp, printerA, false, true},
      {"other brand shows them", PrinterBrand::other, printerA, true, true},
      {"no printer shows none", PrinterBrand::other, QStringLiteral("Aucune"), false, false},
      {"a stored printer the system lacks still shows them", PrinterBrand::other, QStringLiteral("Gone"), true, true},
  };
  // Every round sets the brand and all three printers again, so no case depends on the one before
  // it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model.setBrand(rawValue(c.brand));
    model.choosePrinter(QStringLiteral("10x15"), c.printer);
    model.choosePrinter(QStringLiteral("5x15"), c.printer);
    model.choosePrinter(QStringLiteral("13x18 cm Portrait"), c.printer);
    EXPECT_EQ(row(QStringLiteral("10x15")).value(QStringLiteral("showsControls")), c.fixedRowControls);
    EXPECT_EQ(row(QStringLiteral("5x15")).value(QStringLiteral("showsControls")), c.fixedRowControls);
    EXPECT_EQ(row(QStringLiteral("13x18 cm Portrait")).value(QStringLiteral("showsControls")),
              c.standardRowControls);
  }
  // Left by the last case: a name the system does not list is stored as given, not turned into
  // "Aucune".
  EXPECT_EQ(config().printer10x15, QStringLiteral("Gone"));
  EXPECT_EQ(config().printer5x15, QStringLiteral("Gone"));
}

TEST_F(AdminPrinterSettingsModelTest, RowsFollowTheDesignsAndLandscapeJobsGetTheirOwnCapture) {
  struct Case {
    const char* name;
    QList<PrintFormat> designs;
    QStringList rows;
    int captures10x15;
    int captures5x15;
  };
  // The two fixed rows are there even without a design that uses them. Standard formats follow
  // once each, so two 13x18 designs give one row, and a custom design adds none here. Landscape
  // versions of the fixed formats add a second capture to the row they share, not a row of their
  // own.
  const Case cases[] = {
      {"fixed formats only", {PrintFormat::portrait10x15, PrintFormat::strip5x15, PrintFormat::custom},
       {"10x15", "5x15"}, 1, 1},
      {"standard formats in label order", {PrintFormat::portrait13x18, PrintFormat::landscape20x30,
                                           PrintFormat::portrait13x18},
       {"10x15", "5x15", "13x18 cm Portrait", "20x30 cm Paysage"}, 1, 1},
      {"landscape 10x15 and 5x15", {PrintFormat::landscape10x15, PrintFormat::landscape5x15},
       {"10x15", "5x15"}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    useDesigns(c.designs);
    model.open();
    QStringList keys;
    for (const QVariant& r : model.printerRows()) keys << r.toMap().value(QStringLiteral("key")).toString();
    EXPECT_EQ(keys, c.rows);
    EXPECT_EQ(row(QStringLiteral("10x15")).value(QStringLiteral("captures")).toList().size(), c.captures10x15);
    EXPECT_EQ(row(QStringLiteral("5x15")).value(QStringLiteral("captures")).toList().size(), c.captures5x15);
  }
  // Reads the state left by the last case, the one whose rows have a second capture.
  EXPECT_EQ(capture(QStringLiteral("10x15"), 1).value(QStringLiteral("target")), QStringLiteral("10x15 cm Paysage"));
  EXPECT_EQ(capture(QStringLiteral("5x15"), 1).value(QStringLiteral("target")),
            QStringLiteral("5x15 cm Bandelette Paysage"));
}

TEST_F(AdminPrinterSettingsModelTest, ChoosingAPrinterForAnotherFormatCreatesItsEntry) {
  useDesigns({PrintFormat::portrait13x18});
  model.open();
  const QString id = addCustomFormat(QStringLiteral("100"), QStringLiteral("150"));
  // Creating a format does not create settings for it. The entry appears with the first printer
  // chosen.
  EXPECT_TRUE(config().formatSettings.empty());
  model.choosePrinter(QStringLiteral("13x18 cm Portrait"), printerA);
  model.choosePrinter(id, printerA);
  // A new entry starts at full scale with four margins of 0.
  const PrintFormatSettings created{printerA, 1.0, {0, 0, 0, 0}};
  EXPECT_EQ(config().formatSettings.at(PrintFormat::portrait13x18), created);
  EXPECT_EQ(config().customFormatSettings.at(id), created);
  // Choosing no printer writes "Aucune" into the entry and keeps it, so its scale and margins are
  // not lost.
  model.choosePrinter(QStringLiteral("13x18 cm Portrait"), QStringLiteral("Aucune"));
  EXPECT_EQ(config().formatSettings.at(PrintFormat::portrait13x18).printerName, QStringLiteral("Aucune"))
      << "the entry stays";
}

TEST_F(AdminPrinterSettingsModelTest, ResetEmptiesCountAndTrackerEvenAtZero) {
  // The zero round shows that the tracker is emptied even when there is no count to reset.
  for (const qint64 count : {qint64(42), qint64(0)}) {
    SCOPED_TRACE(count);
    configure([count](EventConfig& config) { config.currentPrintCount = count; });
    tracker.addCount(QStringLiteral("/a.jpg"), 2);
    // Without this check, the missing key at the end could just mean that nothing was ever saved.
    ASSERT_TRUE(defaults.contains(PrintTracker::defaultsKey));
    model.resetCounter();
    EXPECT_EQ(config().currentPrintCount, 0);
    EXPECT_TRUE(tracker.counts().isEmpty());
    EXPECT_FALSE(defaults.contains(PrintTracker::defaultsKey));
  }
  EXPECT_EQ(config().printLimit, 400) << "the limits stay";
}

TEST_F(AdminPrinterSettingsModelTest, UnknownPrinterOrOutOfBoundsPaperNeverOpensTheSheet) {
  useDesigns({PrintFormat::portrait13x18});
  model.open();
  // The model stores this name, but the system neither lists it nor has papers for it. The capture
  // ends at once with its failure message, and the row is not left busy.
  model.choosePrinter(QStringLiteral("13x18 cm Portrait"), QStringLiteral("Gone Printer"));
  model.configure(QStringLiteral("13x18 cm Portrait"));
  EXPECT_FALSE(model.pageSetupShown());
  EXPECT_EQ(capture(QStringLiteral("13x18 cm Portrait")).value(QStringLiteral("feedback")),
            QStringLiteral("Annulé ou échec"));
  EXPECT_EQ(capture(QStringLiteral("13x18 cm Portrait")).value(QStringLiteral("busy")), false);

  // An imported format no page can hold: its capture does not start.
  configure([](EventConfig& config) {
    // Put straight into the store because the new format sheet refuses such a width.
    config.customFormats.append({QStringLiteral("HUGE"), QStringLiteral("Trop grand"), 1e300, 150});
    config.setPrinterName(QStringLiteral("Gone Printer"), PrintFormat::custom, QStringLiteral("HUGE"));
  });
  model.configure(QStringLiteral("HUGE"));
  EXPECT_FALSE(model.pageSetupShown());
  // Unlike the unknown printer above, this capture never starts, so it has no result to report.
  // The row explains itself through its problem text instead.
  EXPECT_EQ(capture(QStringLiteral("HUGE")).value(QStringLiteral("feedback")), QString());
  EXPECT_EQ(capture(QStringLiteral("HUGE")).value(QStringLiteral("busy")), false);
  EXPECT_FALSE(row(QStringLiteral("HUGE")).value(QStringLiteral("problem")).toString().isEmpty());
  // 1e300 is far beyond any integer type, so the header must format the number as a double.
  EXPECT_EQ(row(QStringLiteral("HUGE")).value(QStringLiteral("header")).toString(),
            QStringLiteral("Trop grand — ") + QString::number(1e300, 'f', 0) + QStringLiteral("×150mm"))
      << "no integer wraps the size";
}

TEST_F(AdminPrinterSettingsModelTest, NewFormatsFollowTheNumberRuleAndTheirDefaultNames) {
  model.open();
  struct Case {
    const char* name;
    QString typedName;
    QString width;
    QString height;
    // The header expected in the new row, or nullopt when the sheet must refuse the sizes.
    std::optional<QString> header;
  };
  // Names and headers cut the decimals: 10.9 by 15 is called "Format 10×15mm", and 12,7 by 17,8
  // shows as 12×17. Point and comma both work. A name of blanks counts as none and gets the
  // default, yet a size with a trailing space is refused.
  const Case cases[] = {
      {"defaults", {}, QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("Format 100×150mm — 100×150mm")},
      {"spaces only", QStringLiteral("  \t "), QStringLiteral("10.9"), QStringLiteral("15"),
       QStringLiteral("Format 10×15mm — 10×15mm")},
      {"trimmed name, commas", QStringLiteral(" Carte "), QStringLiteral("12,7"), QStringLiteral("17,8"),
       QStringLiteral("Carte — 12×17mm")},
      {"zero", {}, QStringLiteral("0"), QStringLiteral("150"), std::nullopt},
      {"negative", {}, QStringLiteral("-10"), QStringLiteral("150"), std::nullopt},
      {"infinite", {}, QStringLiteral("inf"), QStringLiteral("150"), std::nullopt},
      {"nan", {}, QStringLiteral("nan"), QStringLiteral("150"), std::nullopt},
      {"huge", {}, QStringLiteral("1e300"), QStringLiteral("150"), std::nullopt},
      {"trailing space", {}, QStringLiteral("100 "), QStringLiteral("150"), std::nullopt},
      {"empty", {}, QString(), QStringLiteral("150"), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const qsizetype before = config().customFormats.size();
    model.openNewFormatSheet();
    model.setNewFormatName(c.typedName);
    model.setNewFormatWidth(c.width);
    model.setNewFormatHeight(c.height);
    // The problem must be known while typing, before anyone asks to create the format.
    EXPECT_EQ(model.newFormatProblem().isEmpty(), c.header.has_value());
    // Called for the bad sizes too, so that the refusal is tested in the model and not left to a
    // disabled button.
    model.createCustomFormat();
    if (!c.header) {
      EXPECT_EQ(config().customFormats.size(), before);
      EXPECT_TRUE(model.showNewFormatSheet()) << "the sheet stays open";
      continue;
    }
    ASSERT_EQ(config().customFormats.size(), before + 1);
    EXPECT_EQ(customRowsHeader(), *c.header);
    EXPECT_FALSE(model.showNewFormatSheet());
    EXPECT_EQ(model.newFormatName(), QString());
    EXPECT_EQ(model.newFormatWidth(), c.width) << "the sizes typed last stay";
    // A UUID without braces has 36 characters, and the letters must be in upper case.
    EXPECT_EQ(config().customFormats.last().id.size(), 36);
    EXPECT_EQ(config().customFormats.last().id, config().customFormats.last().id.toUpper());
  }
  // Index 2 is the third accepted case, typed as 12,7. The shortened 12 is for display, and the
  // stored width keeps its decimals.
  EXPECT_EQ(config().customFormats[2].widthMM, 12.7) << "stored as parsed";
}

TEST_F(AdminPrinterSettingsModelTest, DeletingAFormatDropsItsSettingsAndNothingElse) {
  model.open();
  const QString first = addCustomFormat(QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("A"));
  // Same size and same name as the first, so the id alone tells them apart.
  const QString second = addCustomFormat(QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("A"));
  ASSERT_NE(first, second);
  model.choosePrinter(first, printerA);
  model.choosePrinter(second, printerA);
  model.deleteCustomFormat(first);
  ASSERT_EQ(config().customFormats.size(), 1);
  EXPECT_EQ(config().customFormats[0].id, second);
  EXPECT_EQ(config().customFormatSettings.count(first), 0u);
  EXPECT_EQ(config().customFormatSettings.count(second), 1u);
  // Asking for the deleted format's printer falls back to "Aucune".
  EXPECT_EQ(config().printerName(PrintFormat::custom, first), QStringLiteral("Aucune"));
}

TEST_F(AdminPrinterSettingsModelTest, MarginFieldsStoreFourValuesOrKeepTheOldOnesWithAMessage) {
  model.open();
  const QString id = addCustomFormat(QStringLiteral("50"), QStringLiteral("150"));
  // A stored list may hold fewer than four margins. Here just the first one is set.
  configure([](EventConfig& config) { config.margins10x15 = {2}; });
  struct Case {
    const char* name;
    // "ID" stands for the id made above, which is not known when the table is written.
    QString block;
    int index;
    QString typed;
    PrintFormat format;
    bool stored;
    QList<double> after;
  };
  // The cases run in order on one store. The first turns {2} into {2, 0, 0, 1.5}, and the second
  // expects that same list after its refusal. On the 50 by 150 format a margin of 50 would use up
  // the whole shorter side, while 24.5 fits.
  const Case cases[] = {
      {"short list completed with 0", QStringLiteral("10x15"), 3, QStringLiteral("1,5"), PrintFormat::portrait10x15,
       true, {2, 0, 0, 1.5}},
      {"negative refused", QStringLiteral("10x15"), 0, QStringLiteral("-1"), PrintFormat::portrait10x15, false,
       {2, 0, 0, 1.5}},
      {"custom paper's shorter side is 50 mm", QStringLiteral("ID"), 2, QStringLiteral("50"), PrintFormat::custom,
       false, {0, 0, 0, 0}},
      {"custom within it", QStringLiteral("ID"), 2, QStringLiteral("24.5"), PrintFormat::custom, true,
       {0, 0, 24.5, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString block = c.block == QStringLiteral("ID") ? id : c.block;
    const std::optional<QString> customID = c.format == PrintFormat::custom ? std::optional(id) : std::nullopt;
    model.setMargin(block, c.index, c.typed);
    EXPECT_EQ(config().margins(c.format, customID), c.after);
    QVariantMap shown;
    // The 10x15 margins are in the adjustment blocks and those of a custom format in its own row,
    // so both lists are searched.
    for (const QVariant& b : model.adjustmentBlocks() + model.customRows())
      if (b.toMap().value(QStringLiteral("key")) == block) shown = b.toMap();
    // A message shows exactly when the value was refused.
    EXPECT_EQ(shown.value(QStringLiteral("marginMessage")).toString().isEmpty(), c.stored);
  }
  QVariantMap tenByFifteen = model.adjustmentBlocks()[0].toMap();
  // Typed as "1,5", the margin comes back with a point.
  EXPECT_EQ(tenByFifteen.value(QStringLiteral("margins")).toStringList(),
            (QStringList{QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1.5")}));
  // 0.875 is 87.5 percent, shown as 87: cut, not rounded.
  model.setScale(QStringLiteral("10x15"), 0.875);
  EXPECT_EQ(model.adjustmentBlocks()[0].toMap().value(QStringLiteral("scalePercent")), 87);
}

// ---------------------------------------------------------------- preview

bool isDesignBlue(QColor c) { return c.blue() > 240 && c.red() < 215 && c.red() > 170; }
// The thresholds leave room for small colour changes at edges. No pixel can pass both tests, since
// the design's blue needs a red below 215 and white one above 245.
bool isWhite(QColor c) { return c.red() > 245 && c.green() > 245 && c.blue() > 245; }

TEST_F(AdminPrinterSettingsModelTest, PreviewIsThePrintReadyPageAndFollowsBrandCutterAndOffsets) {
  model.open();
  // Two strips of 620 px side by side make 1240.
  EXPECT_EQ(model.previewImage().size(), QSize(1240, 1843)) << "DNP strips print twice";
  EXPECT_TRUE(model.previewSource().startsWith(QStringLiteral("data:image/png;base64,")));
  struct Case {
    double cut;
    double seam;
  };
  // The seam is at 620 with no offset. At 300 dpi 1 mm is 11.81 px, which moves it to 631.81.
  for (const Case& c : {Case{0, 620}, Case{1.0, 631.81}}) {
    SCOPED_TRACE(c.cut);
    model.setCutOffset(c.cut);
    // Each copy is shifted 12 px towards the seam: its design zone starts 7.5 px further in.
    const int leftZone = static_cast<int>(std::ceil(c.seam - 620 + 12 + 7.5));
    // With no offset the left zone starts at 19.5, rounded up to 20: x = 18 is still white and x =
    // 21 already blue. With 1 mm it starts at 31.31, so 30 and 33 are tested. The 2 px on one side
    // and 1 px on the other keep blended edge pixels out of the test.
    EXPECT_TRUE(isWhite(previewAt(leftZone - 2, 900)));
    EXPECT_TRUE(isDesignBlue(previewAt(leftZone + 1, 900)));
    // The right copy mirrors this. With no offset its zone ends at 1220.5, rounded down to 1220,
    // so x = 1219 is blue and x = 1222 white.
    const int rightZoneEnd = static_cast<int>(std::floor(c.seam + 620 - 12 - 7.5));
    EXPECT_TRUE(isDesignBlue(previewAt(rightZoneEnd - 1, 900)));
    EXPECT_TRUE(isWhite(previewAt(rightZoneEnd + 2, 900)));
  }
  model.setBrand(QStringLiteral("Autre marque"));
  EXPECT_EQ(model.previewImage().size(), QSize(620, 1843)) << "no doubled strip stays after DNP is left";

  model.setPreviewFormat(1);
  ASSERT_EQ(model.previewImage().size(), QSize(1240, 1843));
  // This page has the same size as the doubled strip, so size alone proves little. Blue at x = 9
  // does, as the strip's design started no earlier than 19.5 px.
  EXPECT_TRUE(isDesignBlue(previewAt(9, 900)));
  // An edge 7.5 px in moves to about 19.3 px, between the two points tested.
  model.setOffsetX(1.0);
  EXPECT_TRUE(isWhite(previewAt(17, 900))) << "11.81 px to the right";
  EXPECT_TRUE(isDesignBlue(previewAt(21, 900)));
  // A negative value moves the design up: a lower edge at 1835.5 goes to about 1823.7, between
  // 1822 and 1825.
  model.setOffsetY(-1.0);
  EXPECT_TRUE(isDesignBlue(previewAt(600, 1822)));
  EXPECT_TRUE(isWhite(previewAt(600, 1825))) << "11.81 px up";
  // The offset is kept in the app's defaults, not in the event.
  EXPECT_EQ(defaults.doubleValue(QStringLiteral("globalPrinterOffsetY")), -1.0);
}

// ---------------------------------------------------------------- with the CUPS PDF queue

class AdminPrinterSettingsCupsTest : public AdminPrinterSettingsModelTest {
 protected:
  // Built without a PrinterSystem, so it uses the real one. It shares the store, print path and
  // tracker with the inherited model.
  AdminPrinterSettingsModel cupsModel{settings, defaults, printing, tracker};
  const QString target = QStringLiteral("13x18 cm Portrait");

  QVariantMap cupsCapture(const QString& rowKey) {
    for (const QVariant& r : cupsModel.printerRows() + cupsModel.customRows())
      if (r.toMap().value(QStringLiteral("key")) == rowKey)
        return r.toMap().value(QStringLiteral("captures")).toList().value(0).toMap();
    return {};
  }
  // The position of the paper the sheet has marked, as confirming expects it, or -1 when none is
  // marked.
  int selectedPaper() {
    const QVariantList options = cupsModel.paperOptions();
    for (int i = 0; i < options.size(); ++i)
      if (options[i].toMap().value(QStringLiteral("selected")).toBool()) return i;
    return -1;
  }
};

TEST_F(AdminPrinterSettingsCupsTest, CapturesPrintOnePageAndEachRowKeepsItsOwnResult) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  const QString queue = test::testPrinter();
  useDesigns({PrintFormat::portrait13x18, PrintFormat::portrait15x20});
  cupsModel.open();
  bool listed = false;
  for (const QVariant& p : cupsModel.printers()) listed |= p.toMap().value(QStringLiteral("value")) == queue;
  EXPECT_TRUE(listed) << "the page lists the queue";
  cupsModel.choosePrinter(QStringLiteral("13x18 cm Portrait"), queue);
  cupsModel.choosePrinter(QStringLiteral("15x20 cm Portrait"), queue);
  const QString other = QStringLiteral("15x20 cm Portrait");

  struct Step {
    const char* name;
    QString target;
    bool accept;
    QString feedback;
    bool printsAPage;
  };
  // The order matters. The first two steps show that a success replaces the failure text on the
  // same row, and the last fails on another row so that the checks after the loop can show that
  // the first kept its success.
  const Step steps[] = {
      {"cancelled", target, false, QStringLiteral("Annulé ou échec"), false},
      {"accepted", target, true, QStringLiteral("Configuration enregistrée ✓"), true},
      {"the other row cancelled", other, false, QStringLiteral("Annulé ou échec"), false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // Taken before the capture starts, so that the wait below recognises the new PDF.
    const QStringList before = test::printedPdfs();
    cupsModel.configure(s.target);
    ASSERT_TRUE(cupsModel.pageSetupShown());
    // Busy while the sheet is open and released by either answer, so a cancelled capture does not
    // block its row.
    EXPECT_EQ(cupsCapture(s.target).value(QStringLiteral("busy")), true);
    ASSERT_FALSE(cupsModel.paperOptions().isEmpty()) << "the queue's own papers";
    if (s.accept)
      cupsModel.confirmPageSetup(selectedPaper(), false,
                                 {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
    else
      cupsModel.cancelPageSetup();
    EXPECT_FALSE(cupsModel.pageSetupShown());
    EXPECT_EQ(cupsCapture(s.target).value(QStringLiteral("busy")), false);
    EXPECT_EQ(cupsCapture(s.target).value(QStringLiteral("feedback")), s.feedback);
    if (s.printsAPage) {
      const auto pdf = test::waitForNewPdf(before);
      ASSERT_TRUE(pdf);
      EXPECT_EQ(test::pdfFacts(*pdf).pages, 1);
    }
  }
  // Loaded by queue and format straight from the defaults, to prove that the setup was saved and
  // that the row describes that saved paper.
  const std::optional<PageSetup> stored =
      PageSetup::load(defaults, queue, PrintFormat::portrait13x18, std::nullopt);
  ASSERT_TRUE(stored);
  EXPECT_EQ(cupsCapture(target).value(QStringLiteral("configured")),
            QStringLiteral("Configurée (%1)").arg(stored->paperSizeDescription()));
  EXPECT_EQ(cupsCapture(target).value(QStringLiteral("feedback")), QStringLiteral("Configuration enregistrée ✓"))
      << "the other row's result is its own";
  EXPECT_EQ(cupsCapture(other).value(QStringLiteral("configured")), QString());
  EXPECT_EQ(config().currentPrintCount, 0) << "a capture's test page is not a print";
}

TEST_F(AdminPrinterSettingsCupsTest, CalibrationTestPrintCountsOnceAndRespectsTheLimit) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  configure([](EventConfig& config) {
    // Only 10x15 gets a printer, so its test button is available and the one for 5x15 is not. A
    // limit of 1 lets exactly one test print through.
    config.printerBrand = PrinterBrand::dnp;
    config.printer10x15 = test::testPrinter();
    config.printLimit = 1;
    config.currentPrintCount = 0;
  });
  cupsModel.open();
  ASSERT_TRUE(cupsModel.canTest10x15());
  EXPECT_FALSE(cupsModel.canTest5x15());
  const QStringList before = test::printedPdfs();
  cupsModel.testPrint(0);
  // The result arrives later through the event loop, so the test waits for a feedback text, for
  // two minutes at most.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !cupsModel.testFeedback().isEmpty(); }, 120000));
  const auto pdf = test::waitForNewPdf(before);
  ASSERT_TRUE(pdf);
  EXPECT_EQ(test::pdfFacts(*pdf).pages, 1);
  EXPECT_EQ(config().currentPrintCount, 1);

  // Taken once the first PDF has been found, so it must stay unchanged from here on.
  const QStringList afterFirst = test::printedPdfs();
  const QString firstFeedback = cupsModel.testFeedback();
  cupsModel.testPrint(0);
  // testPrint has to clear the earlier feedback, otherwise this wait would end at once on the old
  // text and the next check would fail.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !cupsModel.testFeedback().isEmpty(); }, 120000));
  EXPECT_NE(cupsModel.testFeedback(), firstFeedback) << "the limit is said, not a success";
  // Gives a job sent by mistake time to show up as a file before the lists are compared.
  QTest::qWait(500);
  EXPECT_EQ(test::printedPdfs(), afterFirst) << "nothing prints with the limit used up";
  // Unlike a capture's page, a calibration print counts, but the refused second one must not.
  EXPECT_EQ(config().currentPrintCount, 1);
}

}  // namespace
}  // namespace lumora
