/*
 * Checks how a photo design becomes an image, then files in the event's folders, then sheets on a
 * print queue, and that the event's print count follows what was really sent. The rendering and
 * page tests call static functions of PrintManager and probe single pixels, while the file and
 * printing tests go through the fixture's manager and wait on the event loop for its callbacks.
 * GoogleTest builds a new fixture for each test, so settings, folders and counts start afresh, but
 * the print queue lives outside the process and is shared. Tests that print therefore list the
 * PDFs already there before they act and look for a new one afterwards. Expected colours and
 * positions are worked out from a design's pixel size and from 11.81 pixels per millimetre at 300
 * dpi.
 */
#include "core/Log.h"
#include "photo/CupsPrintQueue.h"
#include "photo/ImageFiles.h"
#include "photo/PrintManager.h"
#include "photo/PrintOutcomeView.h"
#include "photo/PrintedPdf.h"
#include "support/DesignElements.h"
#include "support/FixedClock.h"
#include "support/InMemorySecureStore.h"
#include "support/SequentialUuidSource.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using test::element;

// A backend client that records the table updates it is asked for.
class RecordingBackendClient final : public BackendClient {
 public:
  // The address and key only satisfy the base constructor; update() below does not call the base,
  // so table updates end in the list instead of on a network.
  RecordingBackendClient() : BackendClient(QUrl(QStringLiteral("https://backend.test")), QStringLiteral("key")) {}

  struct Update {
    QString table;
    QJsonObject values;
    QString column;
    QString value;
  };

  void update(const QString& table, const QJsonObject& values, const QString& column, const QString& value) override {
    updates.append({table, values, column, value});
  }

  // Holds the updates in the order they were asked for, so a test can check both how many there
  // were and what each one carried.
  QList<Update> updates;
};

// RGB32 has no alpha channel, so the image is opaque. The fill is needed because a newly sized
// QImage holds uninitialised pixels.
QImage solid(QSize size, QColor colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// Builds a design in memory with a fixed id and name, since the tests vary just the format,
// elements and resolution. A custom format also needs its width and height in millimetres, which
// the caller sets on the returned design.
PrintDesign design(PrintFormat format, QList<CanvasElement> elements,
                   PrintResolution resolution = PrintResolution::standard300) {
  PrintDesign d;
  d.id = QStringLiteral("D1");
  d.name = QStringLiteral("Test");
  d.format = format;
  d.resolution = resolution;
  d.elements = std::move(elements);
  return d;
}

// The four quarters of a page as backgrounds, so the design needs no photo.
PrintDesign quadrantDesign(PrintFormat format) {
  // The halves follow the format: a portrait 10x15 page of 1240 x 1843 gives quarters of 620 x
  // 921.5. Clockwise from the top left the colours are red, green, blue and yellow, all different,
  // so a turned or mirrored page shows at its corners.
  const QSizeF size = sizeInPixels(format, PrintResolution::standard300);
  const double w = size.width() / 2;
  const double h = size.height() / 2;
  return design(format, {element(ElementType::background(QStringLiteral("FF0000")), {0, 0, w, h}),
                         element(ElementType::background(QStringLiteral("00FF00")), {w, 0, w, h}),
                         element(ElementType::background(QStringLiteral("0000FF")), {w, h, w, h}),
                         element(ElementType::background(QStringLiteral("FFFF00")), {0, h, w, h})});
}

template <class T>
T waitFor(std::optional<T>& slot) {
  // qWaitFor keeps the event loop running, so callbacks queued to this thread can arrive, and it
  // returns as soon as the slot is filled. After 120 seconds the expectation fails, but the test
  // goes on with a default T rather than reading an empty optional.
  EXPECT_TRUE(QTest::qWaitFor([&] { return slot.has_value(); }, 120000));
  return slot.value_or(T{});
}

class PrintManagerTest : public ::testing::Test {
 protected:
  // Changes go through updateActiveEvent and not into a copy, so the manager, which holds the same
  // settings object, sees them on its next print.
  void configure(const std::function<void(EventConfig&)>& change) {
    settings.updateActiveEvent([&](BoothEvent& event) { change(event.config); });
  }
  // A DNP printer on the test queue for the 10x15 and 5x15 formats.
  void useDnpQueue() {
    configure([](EventConfig& config) {
      config.printerBrand = PrinterBrand::dnp;
      for (PrintFormat format : {PrintFormat::landscape10x15, PrintFormat::portrait10x15, PrintFormat::strip5x15,
                                 PrintFormat::landscape5x15})
        config.setPrinterName(test::testPrinter(), format);
    });
  }

  // Turns the callback style into a plain call: the lambda fills a local slot and waitFor blocks
  // until it has. The callback has to come even when processing stops early, otherwise the caller
  // sits out the whole time limit.
  ProcessedDesign process(const PrintDesign& d, const QList<QImage>& photos = {}) {
    std::optional<ProcessedDesign> done;
    manager.processAndPrint(d, photos, [&](const ProcessedDesign& result) { done = result; });
    return waitFor(done);
  }
  // Prints an image held in memory. The overload below takes a file path instead, and so also
  // covers finding and reading the stored page.
  PrintResult print(const QImage& image, PrintFormat format, int copies) {
    std::optional<PrintResult> done;
    manager.executeSilentPrint(image, format, copies, std::nullopt, [&](const PrintResult& r) { done = r; });
    return waitFor(done);
  }
  PrintResult reprint(const QString& file, PrintFormat format, int copies) {
    std::optional<PrintResult> done;
    manager.executeSilentPrint(file, format, copies, std::nullopt, [&](const PrintResult& r) { done = r; });
    return waitFor(done);
  }
  // The page the queue wrote for the print that `action` makes.
  std::optional<QString> printed(const std::function<PrintResult()>& action) {
    // The listing must be taken before the action runs, because the new PDF is recognised as the
    // one missing from it. Waiting is pointless when nothing was sent, so any other outcome
    // returns early, with the expectation already failed.
    const QStringList before = test::printedPdfs();
    const PrintOutcome outcome = action().outcome;
    EXPECT_EQ(outcome, PrintOutcome::sent);
    if (outcome != PrintOutcome::sent) return std::nullopt;
    return test::waitForNewPdf(before);
  }
  // The page the queue printed for `d` when the event prints automatically on a DNP printer.
  QImage autoPrintedDnpPage(const PrintDesign& d) {
    useDnpQueue();
    configure([](EventConfig& config) {
      config.isAutoPrintEnabled = true;
      config.autoPrintCopies = 1;
    });
    // A design processed without printing has no print result. The substitute noPrinter result
    // makes printed() fail its expectation and return nothing, where reading the empty optional
    // would be undefined.
    const auto pdf = printed([&] { return process(d).print.value_or(PrintResult{PrintOutcome::noPrinter, 0, {}}); });
    // 442.2 x 297.6 points is 156 x 105 mm, the 10x15 sheet lying on its side. An empty image
    // comes back when no page was printed, so the colour checks that follow have something to
    // read.
    return pdf ? test::singlePage(*pdf, {442.2, 297.6}) : QImage();
  }
  // Asking for the folders also creates them, so a test can put its own files or obstacles inside
  // before anything is processed.
  EventFolders folders() { return *manager.getEventFolder(settings.activeEvent().safeFolderName()); }
  const EventConfig& config() { return settings.activeEvent().config; }

  // The order of these members matters: each is built from the ones above it and destroyed before
  // them. The settings file lies in the temporary folder, the settings read from it, and the
  // manager, which refers to settings, backend, clock and ids, comes last and goes first.
  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  test::InMemorySecureStore secrets;
  test::FixedClock clock{Instant{800000000}};
  // Settings and designs draw from separate id sequences, so ids taken while the settings are set
  // up do not shift the ids that designs receive.
  test::SequentialUuidSource settingsIDs;
  test::SequentialUuidSource designIDs;
  AppSettings settings{defaults, secrets, ValueSources{clock, settingsIDs}};
  RecordingBackendClient backend;
  PrintManager manager{settings,
                       defaults,
                       [this]() -> BackendClient& { return backend; },
                       dir.filePath(QStringLiteral("Pictures")),
                       QUrl(QStringLiteral("https://site.test")),
                       ValueSources{clock, designIDs}};
};

// ---------------------------------------------------------------- rendering

TEST_F(PrintManagerTest, CanvasHasTheFormatsPixelsAndCarriesItsResolution) {
  struct Case {
    PrintFormat format;
    PrintResolution resolution;
    QSize size;
    double dpi;
  };
  // The 600 dpi rows double both sides of the 300 dpi size, 1240 x 1843 becoming 2480 x 3686. The
  // resolution must travel inside the image as well, because the print-ready step reads it from
  // there to turn millimetres into pixels.
  for (const Case& c : {Case{PrintFormat::portrait10x15, PrintResolution::standard300, {1240, 1843}, 300},
                        Case{PrintFormat::landscape10x15, PrintResolution::standard300, {1843, 1240}, 300},
                        Case{PrintFormat::portrait10x15, PrintResolution::highQuality600, {2480, 3686}, 600},
                        Case{PrintFormat::strip5x15, PrintResolution::highQuality600, {1240, 3686}, 600}}) {
    const auto image = PrintManager::renderDesign(design(c.format, {}, c.resolution), {}, std::nullopt, nullptr);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), c.size) << rawValue(c.format).toStdString();
    EXPECT_DOUBLE_EQ(embeddedDPI(*image, 0), c.dpi);
    EXPECT_EQ(image->pixelColor(10, 10).alpha(), 0) << "nothing covers it: transparent";
  }
}

TEST_F(PrintManagerTest, SlotWithoutItsShotStaysEmptyAndTheRestIsDrawn) {
  // Slots count from 1, so with two shots slot 1 shows the first one, red, and slot 3 has nothing
  // to show. The blue background comes after the empty slot in the list, which proves that drawing
  // carries on past it.
  const auto image = PrintManager::renderDesign(
      design(PrintFormat::portrait10x15,
             {element(ElementType::photo(1), {0, 0, 400, 400}), element(ElementType::photo(3), {500, 0, 400, 400}),
              element(ElementType::background(QStringLiteral("0000FF")), {0, 500, 400, 400})}),
      {solid({40, 40}, Qt::red), solid({40, 40}, Qt::green)}, std::nullopt, nullptr);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixelColor(200, 200), QColor(Qt::red));
  EXPECT_EQ(image->pixelColor(700, 200).alpha(), 0);
  EXPECT_EQ(image->pixelColor(200, 700), QColor(Qt::blue));
}

TEST_F(PrintManagerTest, HigherLayersLieAboveAndTiesKeepTemplateOrder) {
  // The three squares overlap step by step: (50, 50) lies in red alone, (150, 150) in red and
  // green, (250, 250) in all three and (450, 450) in blue alone. Blue is last in the list but has
  // layer 0, so sorting by layer must put it at the bottom, and the sort must be stable for green
  // to stay above red.
  const auto image = PrintManager::renderDesign(
      design(PrintFormat::portrait10x15,
             {element(ElementType::background(QStringLiteral("FF0000")), {0, 0, 300, 300}, 1),
              element(ElementType::background(QStringLiteral("00FF00")), {100, 100, 300, 300}, 1),
              element(ElementType::background(QStringLiteral("0000FF")), {200, 200, 300, 300}, 0)}),
      {}, std::nullopt, nullptr);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixelColor(50, 50), QColor(Qt::red));
  EXPECT_EQ(image->pixelColor(150, 150), QColor(Qt::green)) << "the later of two equal layers is on top";
  EXPECT_EQ(image->pixelColor(250, 250), QColor(Qt::green)) << "the lower layer stays under, though last in the list";
  EXPECT_EQ(image->pixelColor(450, 450), QColor(Qt::blue));
}

TEST_F(PrintManagerTest, PhotoFillsItsSlotCentredAndCutToIt) {
  // 3000 x 2000 in thirds: drawn 1350 x 900 in a 600 x 900 slot, 375 pixels cut each side.
  QImage photo(3000, 2000, QImage::Format_RGB32);
  // The painter has to end before the image is used, since a QImage being painted on is still
  // bound to its painter.
  QPainter painter(&photo);
  painter.fillRect(0, 0, 1000, 2000, Qt::red);
  painter.fillRect(1000, 0, 1000, 2000, Qt::green);
  painter.fillRect(2000, 0, 1000, 2000, Qt::blue);
  painter.end();
  const auto image = PrintManager::renderDesign(
      design(PrintFormat::portrait10x15, {element(ElementType::photo(1), {100, 100, 600, 900})}), {photo}, std::nullopt,
      nullptr);
  ASSERT_TRUE(image);
  // The 1350 pixels drawn give 450 per third. With 375 cut on the left, red covers slot columns 0
  // to 75, green 75 to 525 and blue 525 to 600, so the four probes at 60, 90, 510 and 540 lie 15
  // pixels either side of the two borders.
  EXPECT_EQ(image->pixelColor(100 + 60, 550), QColor(Qt::red)) << "the red third shows 75 pixels";
  EXPECT_EQ(image->pixelColor(100 + 90, 550), QColor(Qt::green));
  EXPECT_EQ(image->pixelColor(100 + 510, 550), QColor(Qt::green));
  EXPECT_EQ(image->pixelColor(100 + 540, 550), QColor(Qt::blue));
  EXPECT_EQ(image->pixelColor(95, 550).alpha(), 0);
  EXPECT_EQ(image->pixelColor(705, 550).alpha(), 0);
}

TEST_F(PrintManagerTest, RotationTurnsAnElementClockwiseAboutItsCentre) {
  QImage photo(200, 100, QImage::Format_RGB32);
  photo.fill(Qt::blue);
  // The painter is a temporary that dies at the end of the statement, so painting is over before
  // the photo is handed on.
  QPainter(&photo).fillRect(0, 0, 200, 50, Qt::red);
  const auto image = PrintManager::renderDesign(
      design(PrintFormat::portrait10x15, {element(ElementType::photo(1), {100, 100, 200, 100}, 0, 90)}), {photo},
      std::nullopt, nullptr);
  ASSERT_TRUE(image);
  // Upright it would span (100..300, 100..200); turned it spans (150..250, 50..250), its top on the right.
  EXPECT_EQ(image->pixelColor(225, 60), QColor(Qt::red));
  // Both red probes lie above and below the 100..200 rows of the upright frame, so they show the
  // turn itself. The clear ones at x 120 and 280 lie inside the upright frame but outside the
  // turned one, so a picture left unturned fails there too.
  EXPECT_EQ(image->pixelColor(225, 240), QColor(Qt::red));
  EXPECT_EQ(image->pixelColor(175, 150), QColor(Qt::blue));
  EXPECT_EQ(image->pixelColor(120, 150).alpha(), 0);
  EXPECT_EQ(image->pixelColor(280, 150).alpha(), 0);
}

TEST_F(PrintManagerTest, BackgroundsFillTheirOwnFrameAndImagesLieOverTheFill) {
  // The left half of the overlay is transparent and the right half green. One file thus tells
  // whether the fill shows through and whether the image is drawn over it.
  QImage overlay(100, 100, QImage::Format_ARGB32);
  overlay.fill(Qt::transparent);
  QPainter(&overlay).fillRect(50, 0, 50, 100, Qt::green);
  const QString overlayPath = dir.filePath(QStringLiteral("overlay.png"));
  ASSERT_TRUE(overlay.save(overlayPath));
  // A name ending in .png over plain text: the file opens but does not decode, which is a
  // different failure from the missing file used further down.
  QFile text(dir.filePath(QStringLiteral("notes.png")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not an image");
  text.close();

  const auto image = PrintManager::renderDesign(
      design(PrintFormat::portrait10x15,
             {element(ElementType::background(QStringLiteral("CLEAR")), {0, 0, 200, 200}),
              element(ElementType::background(QStringLiteral("FF0000"), overlayPath), {300, 0, 200, 200}),
              element(ElementType::image(text.fileName()), {0, 300, 200, 200}),
              element(ElementType::image(dir.filePath(QStringLiteral("missing.png"))), {300, 300, 200, 200}),
              element(ElementType::image(overlayPath), {600, 300, 400, 200})}),
      {}, std::nullopt, nullptr);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixelColor(100, 100).alpha(), 0) << "clear, in any letter case, draws nothing";
  EXPECT_EQ(image->pixelColor(350, 100), QColor(Qt::red));
  EXPECT_EQ(image->pixelColor(450, 100), QColor(Qt::green));
  EXPECT_EQ(image->pixelColor(210, 100).alpha(), 0) << "only the element's own frame is filled";
  EXPECT_EQ(image->pixelColor(100, 400).alpha(), 0) << "a file that is no image is skipped";
  EXPECT_EQ(image->pixelColor(400, 400).alpha(), 0);
  // The square overlay fills a 400 x 200 frame from x 600 to 1000, so its green half starts at
  // 800. Scaled with its proportions kept and centred, it would end at 900 and leave column 950
  // clear.
  EXPECT_EQ(image->pixelColor(950, 400), QColor(Qt::green)) << "images are stretched to their frame";
  EXPECT_EQ(image->pixelColor(750, 400).alpha(), 0);
}

// A covering colour background gives an opaque page, saved without a pass onto
// white; the same page painted by an image element (which may hold
// transparency) takes that pass. Both files must hold the same pixels, down
// to the antialiased edges of a turned photo and a half-transparent overlay.
TEST_F(PrintManagerTest, ACoveringBackgroundSavesTheSamePixelsWithoutAFlatteningPass) {
  const QSizeF page = sizeInPixels(PrintFormat::portrait10x15, PrintResolution::standard300);
  const QRectF whole(QPointF(0, 0), page);
  const QString paint = dir.filePath(QStringLiteral("paint.png"));
  ASSERT_TRUE(solid(page.toSize(), QColor(0x33, 0x66, 0xCC)).save(paint));
  QImage veil(64, 64, QImage::Format_ARGB32);
  veil.fill(QColor(255, 200, 0, 128));
  const QString veilPath = dir.filePath(QStringLiteral("veil.png"));
  ASSERT_TRUE(veil.save(veilPath));
  // The 7 degree turn and the frame at 300.5, 400.25 put edges between whole pixels, where
  // blending with what lies beneath could come out differently on a canvas with alpha and on one
  // without.
  const QList<CanvasElement> above{element(ElementType::photo(1), {100, 150, 700, 500}, 1, 7),
                                   element(ElementType::image(veilPath), {300.5, 400.25, 600, 600}, 2)};
  const QList<QImage> shots{solid({900, 600}, Qt::red)};

  const auto opaque = PrintManager::renderDesign(
      design(PrintFormat::portrait10x15,
             QList{element(ElementType::background(QStringLiteral("3366CC")), whole)} + above),
      shots, std::nullopt, nullptr);
  const auto painted = PrintManager::renderDesign(
      design(PrintFormat::portrait10x15, QList{element(ElementType::image(paint), whole)} + above), shots,
      std::nullopt, nullptr);
  ASSERT_TRUE(opaque && painted);
  EXPECT_FALSE(opaque->hasAlphaChannel());
  EXPECT_TRUE(painted->hasAlphaChannel());
  // Converting to RGB32 drops the alpha channel, so the comparison is about colour alone and not
  // about the two formats, which the lines above have shown to differ.
  EXPECT_EQ(opaque->convertToFormat(QImage::Format_RGB32), painted->convertToFormat(QImage::Format_RGB32));

  ASSERT_TRUE(writeJpegFile(*opaque, dir.filePath(QStringLiteral("opaque.jpg"))));
  ASSERT_TRUE(writeJpegFile(*painted, dir.filePath(QStringLiteral("painted.jpg"))));
  QFile a(dir.filePath(QStringLiteral("opaque.jpg")));
  QFile b(dir.filePath(QStringLiteral("painted.jpg")));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  // Equal bytes are a stricter check than equal pixels after decoding: the JPEG encoder must
  // receive the same input, and the headers must match as well.
  EXPECT_TRUE(a.readAll() == b.readAll());
}

TEST_F(PrintManagerTest, ArchivedPaperSizesTheCanvasAndAMismatchIsLogged) {
  const QString printer = QStringLiteral("Selphy");
  configure([&](EventConfig& config) {
    config.printerBrand = PrinterBrand::other;
    config.setPrinterName(printer, PrintFormat::landscape10x15);
  });
  const PrintDesign landscape = design(PrintFormat::landscape10x15, {});
  LogCapture log;

  // 438 x 296 points at 300 dpi is 438 / 72 * 300 = 1825 by 1233.33 pixels, against the nominal
  // 1843 x 1240. The canvas follows the archived paper, rounded to 1825 x 1233, and the difference
  // is large enough to log.
  PageSetup{printer, {438, 296}, QPageLayout::Landscape, {}}.store(defaults, printer, PrintFormat::landscape10x15,
                                                                   std::nullopt);
  PrintJobSettings job = manager.jobSettings(PrintFormat::landscape10x15, std::nullopt);
  const auto smaller = PrintManager::renderDesign(landscape, {}, std::nullopt, &job);
  ASSERT_TRUE(smaller);
  EXPECT_EQ(smaller->size(), QSize(1825, 1233));
  EXPECT_EQ(log.lines(),
            QStringList{QStringLiteral(
                "🖨️ [Format 10x15 cm Paysage] Papier capturé pour \"Selphy\" : 1825x1233px (taille nominale du "
                "design : "
                "1843x1240px). Si ça ne correspond pas au papier réel de l'imprimante, reconfigurez-la depuis "
                "Réglages > Imprimantes.")});

  log.clear();
  PageSetup{printer, {442.4, 297.7}, QPageLayout::Landscape, {}}.store(defaults, printer, PrintFormat::landscape10x15,
                                                                       std::nullopt);
  // The settings must be taken again after each store, because the job holds the archive as it was
  // when jobSettings ran.
  job = manager.jobSettings(PrintFormat::landscape10x15, std::nullopt);
  // 442.4 / 72 * 300 = 1843.33, a third of a pixel from the nominal 1843, so nothing is logged.
  // The size stays fractional here; whole pixels come with the rendered image.
  EXPECT_NEAR(PrintManager::effectiveCanvasSize(landscape, &job).width(), 1843.33, 0.01)
      << "within a pixel: still used";
  EXPECT_TRUE(log.lines().isEmpty());

  // Just the brand changes and the archive stays in the job, so the return to 1843 x 1240 comes
  // from the brand alone.
  job.config.printerBrand = PrinterBrand::dnp;
  EXPECT_EQ(PrintManager::effectiveCanvasSize(landscape, &job), QSizeF(1843, 1240)) << "DNP ignores the archive";
  PrintDesign custom = design(PrintFormat::custom, {});
  custom.customWidthMM = 100;
  custom.customHeightMM = 50;
  // A custom format takes its size from the design's own millimetres, 100 / 25.4 * 300 = 1181.1
  // pixels, and needs no job for it.
  EXPECT_NEAR(PrintManager::effectiveCanvasSize(custom, nullptr).width(), 1181.1, 0.01);
  EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(PrintManagerTest, QuarterTurnPutsTheTopEdgeOnTheLeft) {
  QImage image(1240, 1843, QImage::Format_RGB32);
  image.fill(Qt::white);
  image.setPixelColor(0, 0, Qt::red);
  image.setPixelColor(1239, 0, Qt::green);
  image.setPixelColor(0, 1842, Qt::blue);
  setEmbeddedDPI(image, 600);
  // A pixel at (x, y) goes to (y, 1239 - x), a quarter turn counter-clockwise: (1239, 0) lands at
  // (0, 0) and (0, 1842) at (1842, 1239). Marking three single corners also rules out a mirrored
  // result and one shifted by a pixel.
  const QImage turned = PrintManager::rotateImage90Degrees(image);
  EXPECT_EQ(turned.size(), QSize(1843, 1240));
  EXPECT_EQ(turned.pixelColor(0, 1239), QColor(Qt::red));
  EXPECT_EQ(turned.pixelColor(0, 0), QColor(Qt::green));
  EXPECT_EQ(turned.pixelColor(1842, 1239), QColor(Qt::blue));
  // The embedded resolution has to be carried over to the new image, or a 600 dpi page would have
  // its margins and offsets computed at 300.
  EXPECT_DOUBLE_EQ(embeddedDPI(turned, 0), 600);
}

TEST_F(PrintManagerTest, DoubleStripSplitsTwoCopiesAtTheCutLine) {
  // Each strip column says which it is: red + 256 x green, no blue.
  QImage strip(620, 1843, QImage::Format_RGB32);
  // Only rows 0, 600, 1200 and 1800 are coloured, which is enough because the probe reads row 600.
  // Column 619 becomes red 107 and green 2, since 107 + 2 * 256 = 619.
  for (int x = 0; x < 620; ++x)
    for (int y = 0; y < 1843; y += 600) strip.setPixel(x, y, qRgb(x % 256, x / 256, 0));
  const auto column = [](const QImage& sheet, int x) {
    const QColor c = sheet.pixelColor(x, 600);
    // Strip pixels have no blue, so white cannot be mistaken for a column number and can stand for
    // bare paper as -1.
    return c == QColor(Qt::white) ? -1 : c.red() + 256 * c.green();
  };
  struct Case {
    double cutOffsetMm;
    std::vector<std::pair<int, int>> pageToStrip;  // page column, strip column or -1 for white
  };
  // With no offset the left copy starts at page column 12 and is cut at 620, so it loses its last
  // 12 columns, while the right copy starts at 608 and loses its first 12. Both then run into the
  // cut line, and a small cutting error shows picture instead of white. An offset of 2 mm moves
  // both starts and the cut by 23.62 pixels: column 40 shows strip column 4 and column 650 shows
  // 18.
  for (const Case& c :
       {Case{0, {{0, -1}, {11, -1}, {12, 0}, {619, 607}, {620, 12}, {1227, 619}, {1228, -1}, {1239, -1}}},
        // 23.62 pixels: the left copy moves right, the right copy loses its far edge to the page.
        Case{2, {{30, -1}, {40, 4}, {640, 604}, {650, 18}, {1239, 607}}}}) {
    const QImage sheet = PrintManager::createDoubleStrip(strip, c.cutOffsetMm);
    EXPECT_EQ(sheet.size(), QSize(1240, 1843));
    for (const auto& [page, expected] : c.pageToStrip) {
      if (expected < 0)
        EXPECT_EQ(column(sheet, page), expected) << "offset " << c.cutOffsetMm << " page column " << page;
      else
        EXPECT_NEAR(column(sheet, page), expected, 1) << "offset " << c.cutOffsetMm << " page column " << page;
    }
  }
}

// ---------------------------------------------------------------- print-ready pages

TEST_F(PrintManagerTest, PrintReadyPageAppliesMarginsScaleAndOffsets) {
  struct Case {
    const char* name;
    QList<double> margins;  // top, bottom, left, right
    double scale;
    double offsetX;
    double offsetY;
    QRectF drawn;
  };
  // The rectangles come from 11.81 pixels per mm. Margins of 5 mm take 59.05 from each side,
  // leaving 1843 - 118.1 = 1724.9. A scale of 0.9 gives 1658.7, centred with 92.15 left over each
  // side. In the last row the 10 mm margin and the 1 mm offset add up to 129.91, which pushes the
  // bottom edge to 1251.81, past the paper.
  const Case cases[] = {
      {"margins of 5 mm", {5, 5, 5, 5}, 1.0, 0, 0, {59.05, 59.05, 1724.9, 1121.9}},
      {"scale 0.9", {0, 0, 0, 0}, 0.9, 0, 0, {92.15, 62, 1658.7, 1116}},
      {"2 mm to the left", {0, 0, 0, 0}, 1.0, -2, 0, {-23.62, 0, 1843, 1240}},
      {"top margin, lowered 1 mm", {10, 0, 0, 0}, 1.0, 0, 1, {0, 129.91, 1843, 1121.9}},
  };
  const QImage designImage = solid({1843, 1240}, Qt::red);
  for (const Case& c : cases) {
    // Built by hand so that no stored setting plays a part. The three numbers after the
    // configuration are the horizontal offset, the vertical offset and the offset of the cut line,
    // in millimetres.
    PrintJobSettings job{QStringLiteral("E"), QStringLiteral("F"), EventConfig::makeDefault({clock, settingsIDs}),
                         c.offsetX,           c.offsetY,           0,
                         std::nullopt};
    job.config.setMargins(c.margins, PrintFormat::landscape10x15);
    job.config.setScale(c.scale, PrintFormat::landscape10x15);
    const QImage page =
        PrintManager::preparePrintReadyImage(designImage, PrintFormat::landscape10x15, job, std::nullopt).value();
    ASSERT_EQ(page.size(), designImage.size()) << c.name;
    // Returns no value for a point off the page. A picture pushed over the edge has borders out
    // there, and they can be neither right nor wrong.
    const auto red = [&](double x, double y) {
      if (x < 0 || y < 0 || x >= page.width() || y >= page.height()) return std::optional<bool>();
      return std::optional<bool>(page.pixelColor(int(x), int(y)) == QColor(Qt::red));
    };
    const QPointF mid = c.drawn.center();
    // Each pair sits 2 pixels inside and outside the middle of one edge, which tolerates smoothing
    // but catches an error of a few pixels in position or size.
    for (const auto& [inside, outside] :
         {std::pair{QPointF(c.drawn.left() + 2, mid.y()), QPointF(c.drawn.left() - 2, mid.y())},
          std::pair{QPointF(c.drawn.right() - 2, mid.y()), QPointF(c.drawn.right() + 2, mid.y())},
          std::pair{QPointF(mid.x(), c.drawn.top() + 2), QPointF(mid.x(), c.drawn.top() - 2)},
          std::pair{QPointF(mid.x(), c.drawn.bottom() - 2), QPointF(mid.x(), c.drawn.bottom() + 2)}}) {
      // Comparing with NE lets a point off the page pass. EXPECT_TRUE on the optional would only
      // say whether there was a pixel, not whether it was red.
      EXPECT_NE(red(inside.x(), inside.y()), std::optional<bool>(false)) << c.name;
      EXPECT_NE(red(outside.x(), outside.y()), std::optional<bool>(true)) << c.name;
    }
  }
}

TEST_F(PrintManagerTest, APageWithoutRoomIsNoPageAndOnly300Or600DpiAreBelieved) {
  struct Case {
    const char* name;
    double scale;
    double offsetXmm;
    double headerDpi;
    std::optional<double> pageDpi;  // none: no page at all
  };
  // Margins of 100 mm left and right need 200 mm of a page 156 mm wide, and an offset of 200 mm
  // moves the picture 2362 pixels on a page of 1843. If 30 000 dpi were believed, a 5 mm margin
  // would take 5905 pixels and leave no room, so such a header has to fall back to 300.
  const Case cases[] = {
      {"margins wider than the page", 1.0, 0, 300, std::nullopt},
      {"scale 0", 0.0, 0, 300, std::nullopt},
      {"offset off the paper", 1.0, 200, 300, std::nullopt},
      {"a 30 000 dpi header prints at 300", 1.0, 0, 30000, 300},
      {"a camera's 72 dpi prints at 300", 1.0, 0, 72, 300},
      {"a high-quality design stays at 600", 1.0, 0, 600, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintJobSettings job{
        QStringLiteral("E"), QStringLiteral("F"), EventConfig::makeDefault({clock, settingsIDs}), c.offsetXmm, 0, 0,
        std::nullopt};
    // Only the first row gets the oversized margins. The others keep 5 mm, so that an empty result
    // comes from their own scale or offset, and the dpi rows have margins that depend on the
    // resolution.
    job.config.setMargins(
        c.pageDpi || c.scale == 0 || c.offsetXmm != 0 ? QList<double>{5, 5, 5, 5} : QList<double>{0, 0, 100, 100},
        PrintFormat::landscape10x15);
    job.config.setScale(c.scale, PrintFormat::landscape10x15);
    QImage design = solid({1843, 1240}, Qt::red);
    setEmbeddedDPI(design, c.headerDpi);
    const auto page = PrintManager::preparePrintReadyImage(design, PrintFormat::landscape10x15, job, std::nullopt);
    ASSERT_EQ(page.has_value(), c.pageDpi.has_value());
    if (!page) continue;
    EXPECT_DOUBLE_EQ(embeddedDPI(*page, 0), *c.pageDpi);
    // The middle of 1843 x 1240. A page of the right size and dpi could still be blank, and this
    // is what rules it out.
    EXPECT_EQ(page->pixelColor(921, 620), QColor(Qt::red)) << "the picture is on the page";
  }
}

TEST_F(PrintManagerTest, DnpStripsBecomeADoubleSheetOtherBrandsKeepOneStrip) {
  struct Case {
    PrintFormat format;
    PrinterBrand brand;
    QSize in;
    QSize out;
  };
  // The lying strip of 1843 x 620 is also turned upright before it is doubled, so both strip
  // formats end as the same 1240 x 1843 sheet. A 10x15 on the same brand keeps its size, which
  // ties the doubling to the format as well as to the brand.
  for (const Case& c : {Case{PrintFormat::strip5x15, PrinterBrand::dnp, {620, 1843}, {1240, 1843}},
                        Case{PrintFormat::landscape5x15, PrinterBrand::dnp, {1843, 620}, {1240, 1843}},
                        Case{PrintFormat::strip5x15, PrinterBrand::other, {620, 1843}, {620, 1843}},
                        Case{PrintFormat::portrait10x15, PrinterBrand::dnp, {1240, 1843}, {1240, 1843}}}) {
    PrintJobSettings job{
        QStringLiteral("E"), QStringLiteral("F"), EventConfig::makeDefault({clock, settingsIDs}), 0, 0, 0,
        std::nullopt};
    job.config.printerBrand = c.brand;
    QImage in = solid(c.in, Qt::red);
    setEmbeddedDPI(in, 600);
    const QImage page = PrintManager::preparePrintReadyImage(in, c.format, job, std::nullopt).value();
    EXPECT_EQ(page.size(), c.out) << rawValue(c.format).toStdString();
    EXPECT_DOUBLE_EQ(embeddedDPI(page, 0), 600);
  }
}

TEST_F(PrintManagerTest, A600DpiStripIsCutAndFramedAtTheSameMillimetresAsA300DpiOne) {
  // A red strip with 3 mm on the left, 4 mm on top and lowered 1 mm, on a
  // DNP sheet cut 2 mm right of its middle: each copy crosses the cut line by
  // 12 pixels at 300 dpi, about 1 mm.
  struct Probe {
    double xMm, yMm;
    bool red;
    const char* where;
  };
  // The left copy starts at 35.62 pixels, 3.02 mm, so its 3 mm margin ends near 6 mm. The cut lies
  // at 643.62 pixels, 54.5 mm, between the probes at 54 and 55. The right copy starts at 53.5 mm
  // and its margin ends near 56.5, hence white at 55 and red at 58. On top, 4 mm of margin and 1
  // mm of offset put the edge at 5 mm.
  const Probe probes[] = {
      {1.5, 30, false, "left of the left copy"},
      {4.5, 30, false, "the left copy's margin"},
      {10, 30, true, "the left copy"},
      {10, 4.5, false, "the top margin"},
      {10, 5.5, true, "below the lowered top"},
      {54, 30, true, "just left of the cut"},
      {55, 30, false, "the right copy's margin"},
      {58, 30, true, "the right copy"},
      {104.5, 30, true, "the right copy's far edge"},
  };
  // The probes are in millimetres and the same for both passes, so a distance left in 300 dpi
  // pixels at 600 dpi would come out half as long and fail.
  for (const PrintResolution resolution : {PrintResolution::standard300, PrintResolution::highQuality600}) {
    const double m = multiplier(resolution);
    SCOPED_TRACE(m * 300);
    const QSizeF canvas = sizeInPixels(PrintFormat::strip5x15, resolution);
    const auto strip = PrintManager::renderDesign(
        design(PrintFormat::strip5x15,
               {element(ElementType::background(QStringLiteral("FF0000")), {0, 0, canvas.width(), canvas.height()})},
               resolution),
        {}, std::nullopt, nullptr);
    ASSERT_TRUE(strip);
    PrintJobSettings job{
        QStringLiteral("E"), QStringLiteral("F"), EventConfig::makeDefault({clock, settingsIDs}), 0, 1, 2,
        std::nullopt};
    job.config.printerBrand = PrinterBrand::dnp;
    job.config.setMargins({4, 0, 3, 0}, PrintFormat::strip5x15);
    const QImage sheet =
        PrintManager::preparePrintReadyImage(*strip, PrintFormat::strip5x15, job, std::nullopt).value();
    ASSERT_EQ(sheet.size(), QSize(2 * strip->width(), strip->height()));
    for (const Probe& p : probes) {
      // Turns millimetres into a pixel of this sheet: 10 mm is column 118 at 300 dpi and column
      // 236 at 600.
      EXPECT_EQ(sheet.pixelColor(int(p.xMm * 11.81 * m), int(p.yMm * 11.81 * m)).name(),
                p.red ? QStringLiteral("#ff0000") : QStringLiteral("#ffffff"))
          << p.where;
    }
  }
}

// ---------------------------------------------------------------- files

TEST_F(PrintManagerTest, DesignAndPageShareOneIdAndTheQRCodeOpensItsPage) {
  // The code lies on layer 1 above a white page and clear of the photo, which ends at row 1000, so
  // it keeps the light border a reader needs.
  const PrintDesign withCode = design(
      PrintFormat::portrait10x15,
      {element(ElementType::background(QStringLiteral("FFFFFF")), {0, 0, 1240, 1843}),
       element(ElementType::photo(1), {0, 0, 1240, 1000}), element(ElementType::qrCode(), {420, 1200, 400, 400}, 1)});
  // The link carries the account id in lower case but leaves the design id as it is, so an
  // upper-case account id is used here to make the conversion visible.
  backend.setCurrentUserID(QStringLiteral("1A1A1A1A-0000-4000-8000-00000000000A"));
  const ProcessedDesign done = process(withCode, {solid({300, 200}, Qt::darkCyan)});
  ASSERT_EQ(done.failure, ProcessingFailure::none);
  EXPECT_FALSE(done.print) << "the event does not print automatically";
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F-]{36}$")).match(done.designID).hasMatch());
  ASSERT_TRUE(done.digitalPath);
  EXPECT_EQ(*done.digitalPath,
            QDir(folders().digital).filePath(QStringLiteral("Digital_") + done.designID + QStringLiteral(".jpg")));
  EXPECT_TRUE(QFile::exists(
      QDir(folders().prints).filePath(QStringLiteral("PrintReady_") + done.designID + QStringLiteral(".jpg"))));

  const auto saved = readImageFile(*done.digitalPath);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->size(), QSize(1240, 1843));
  EXPECT_DOUBLE_EQ(embeddedDPI(*saved, 0), 300);
  // The copied area reaches 40 pixels past the code on each side to include that light border.
  // Decoding from the saved JPEG also proves that the code survives compression.
  EXPECT_EQ(test::decodedQRCode(saved->copy(380, 1160, 480, 480)),
            QStringLiteral("https://site.test/p/1a1a1a1a-0000-4000-8000-00000000000a/") + done.designID)
      << "the page names the account the photo goes up under";
}

// An offline session prints the page of the account whose upload will carry
// the photo once back online: the last one signed in on the booth.
TEST_F(PrintManagerTest, AnOfflineSessionsCodeNamesTheLastAccountSignedIn) {
  // The order of preference is the account signed in now, then the last one stored, then the word
  // anonymous. Each step adds the stronger source while the weaker one is still there.
  EXPECT_EQ(manager.publicPageLink(QStringLiteral("ID")), QStringLiteral("https://site.test/p/anonymous/ID"));
  defaults.setValue(QStringLiteral("lastActiveAccountID"), QStringLiteral("2B2B2B2B-0000-4000-8000-00000000000B"));
  EXPECT_EQ(manager.publicPageLink(QStringLiteral("ID")),
            QStringLiteral("https://site.test/p/2b2b2b2b-0000-4000-8000-00000000000b/ID"));
  backend.setCurrentUserID(QStringLiteral("1A1A1A1A-0000-4000-8000-00000000000A"));
  EXPECT_EQ(manager.publicPageLink(QStringLiteral("ID")),
            QStringLiteral("https://site.test/p/1a1a1a1a-0000-4000-8000-00000000000a/ID"));
}

TEST_F(PrintManagerTest, EveryStoppedProcessingStillAnswersItsCaller) {
  // 100 000 mm is about 1.18 million pixels at 300 dpi, and a square of that side would need
  // terabytes, so no canvas can be made. The failure has to reach the callback as a result.
  PrintDesign huge = design(PrintFormat::custom, {});
  huge.customWidthMM = 100000;
  huge.customHeightMM = 100000;
  EXPECT_EQ(process(huge).failure, ProcessingFailure::rendering);

  // The pages cannot be written where a folder already holds their names.
  test::SequentialUuidSource predicted;
  test::SequentialUuidSource freshIDs;
  const QString id = uuidText(predicted.next());
  ASSERT_TRUE(
      QDir().mkpath(QDir(folders().digital).filePath(QStringLiteral("Digital_") + id + QStringLiteral(".jpg"))));
  ASSERT_TRUE(
      QDir().mkpath(QDir(folders().prints).filePath(QStringLiteral("PrintReady_") + id + QStringLiteral(".jpg"))));
  PrintManager fresh(
      settings, defaults, [this]() -> BackendClient& { return backend; }, dir.filePath(QStringLiteral("Pictures")),
      QUrl(QStringLiteral("https://site.test")), ValueSources{clock, freshIDs});
  std::optional<ProcessedDesign> done;
  fresh.processAndPrint(quadrantDesign(PrintFormat::portrait10x15), {}, [&](const ProcessedDesign& r) { done = r; });
  const ProcessedDesign unwritten = waitFor(done);
  EXPECT_EQ(unwritten.failure, ProcessingFailure::printReadyPage);
  EXPECT_TRUE(unwritten.design);
  // The two files fail differently: without the digital copy only its path is missing, while the
  // missing print-ready page is what gets reported as the failure. The rendered design is still
  // handed back.
  EXPECT_FALSE(unwritten.digitalPath) << "a design that cannot be saved does not stop the page";

  // The root folder passed below is an ordinary file, so no event folder can be created under it,
  // and processing has to stop with the failure that names the folders.
  QFile blocker(dir.filePath(QStringLiteral("NotAFolder")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  PrintManager noFolders(
      settings, defaults, [this]() -> BackendClient& { return backend; }, blocker.fileName(),
      QUrl(QStringLiteral("https://site.test")), ValueSources{clock, designIDs});
  done.reset();
  noFolders.processAndPrint(quadrantDesign(PrintFormat::portrait10x15), {},
                            [&](const ProcessedDesign& r) { done = r; });
  EXPECT_EQ(waitFor(done).failure, ProcessingFailure::folders);
}

TEST_F(PrintManagerTest, EventFoldersAreMadeOnceAndNeverOutsideTheEventsFolder) {
  const auto first = manager.getEventFolder(QStringLiteral("2026-07-14_Fete_3F2504"));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->originals,
            dir.filePath(QStringLiteral("Pictures/LumoraApp/Events/2026-07-14_Fete_3F2504/1_Photos_Originales")));
  EXPECT_TRUE(QDir(first->prints).exists());
  // The second call finds the folders already there and must answer with the same paths, since the
  // manager asks for them again and again during an event.
  EXPECT_EQ(manager.getEventFolder(QStringLiteral("2026-07-14_Fete_3F2504")), first);
  // An empty name would mean the events folder itself, and the other two climb out of it; in the
  // last one the climb is hidden behind a harmless start.
  for (const QString& name : {QString(), QStringLiteral(".."), QStringLiteral("a/../../b")})
    EXPECT_FALSE(manager.getEventFolder(name)) << name.toStdString();
}

TEST_F(PrintManagerTest, OriginalsOfTheSameSecondKeepApart) {
  // Uses random ids because the clock is fixed: both photos get the same time stamp, and the six
  // hexadecimal digits after it are all that keeps the second from overwriting the first.
  PrintManager randomIDs(
      settings, defaults, [this]() -> BackendClient& { return backend; }, dir.filePath(QStringLiteral("Pictures")),
      QUrl(QStringLiteral("https://site.test")), ValueSources{clock, UuidSource::random()});
  const QString event = settings.activeEvent().safeFolderName();
  randomIDs.saveOriginalPhoto(solid({30, 20}, Qt::red), event);
  randomIDs.saveOriginalPhoto(solid({30, 20}, Qt::red), event);
  // Listed straight after the two calls without waiting, so the test counts on saveOriginalPhoto
  // having written its file by the time it returns.
  const QStringList names = QDir(folders().originals).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(names.size(), 2);
  // The stamp is in local time, so the expected text is converted the same way and the test holds
  // in any time zone.
  const QString stamp = clock.now().toDateTime().toLocalTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
  for (const QString& name : names)
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Original_") + stamp + QStringLiteral("_[0-9A-F]{6}\\.jpg$"))
                    .match(name)
                    .hasMatch())
        << name.toStdString();
  EXPECT_NE(names[0], names[1]);
}

// ---------------------------------------------------------------- printing

TEST_F(PrintManagerTest, QuotaDecidesHowManySheetsPrint) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  useDnpQueue();
  struct Case {
    const char* name;
    qint64 limit;
    qint64 printed;
    int copies;
    PrintOutcome outcome;
    qint64 countAfter;
  };
  // In the second row 5 copies are asked with 400 - 398 = 2 left, so 2 are sent and the count
  // stops at exactly 400. A partly filled request still counts as sent. A limit of 0 switches the
  // check off rather than forbidding printing.
  const Case cases[] = {
      {"limit 0 is unlimited", 0, 5000, 1, PrintOutcome::sent, 5001},
      {"only what is left", 400, 398, 5, PrintOutcome::sent, 400},
      {"nothing left", 400, 400, 1, PrintOutcome::limitReached, 400},
      {"no copies asked", 400, 10, 0, PrintOutcome::noCopies, 10},
  };
  for (const Case& c : cases) {
    configure([&](EventConfig& config) {
      config.printLimit = c.limit;
      config.currentPrintCount = c.printed;
    });
    const QStringList before = test::printedPdfs();
    EXPECT_EQ(print(solid({1240, 1843}, Qt::red), PrintFormat::portrait10x15, c.copies).outcome, c.outcome) << c.name;
    EXPECT_EQ(config().currentPrintCount, c.countAfter) << c.name;
    if (c.outcome == PrintOutcome::sent) {
      // Waits for this row's PDF before the next row takes its listing, otherwise a late page
      // would pass for the next row's print.
      EXPECT_TRUE(test::waitForNewPdf(before)) << c.name;
    }
  }
}

TEST_F(PrintManagerTest, TwoJobsCannotPassTheLimitTogether) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  useDnpQueue();
  configure([](EventConfig& config) {
    config.printLimit = 400;
    config.currentPrintCount = 399;
  });
  const QStringList before = test::printedPdfs();
  // Both jobs are started before the event loop runs again, with a single sheet left. If each
  // compared the count with the limit before the other's sheet was counted, both would pass and
  // the count would reach 401.
  std::optional<PrintResult> first;
  std::optional<PrintResult> second;
  manager.executeSilentPrint(solid({1240, 1843}, Qt::red), PrintFormat::portrait10x15, 1, std::nullopt,
                             [&](const PrintResult& r) { first = r; });
  manager.executeSilentPrint(solid({1240, 1843}, Qt::red), PrintFormat::portrait10x15, 1, std::nullopt,
                             [&](const PrintResult& r) { second = r; });
  EXPECT_EQ(waitFor(first).outcome, PrintOutcome::sent);
  EXPECT_EQ(waitFor(second).outcome, PrintOutcome::limitReached);
  EXPECT_EQ(config().currentPrintCount, 400);
  EXPECT_TRUE(test::waitForNewPdf(before));
}

TEST_F(PrintManagerTest, AcceptedSheetsAreCountedStoredAndSentToTheCloud) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  useDnpQueue();
  configure([](EventConfig& config) {
    config.printLimit = 400;
    config.currentPrintCount = 7;
  });
  LogCapture log;
  const QStringList before = test::printedPdfs();
  EXPECT_EQ(print(solid({1843, 1240}, Qt::red), PrintFormat::landscape10x15, 2).outcome, PrintOutcome::sent);
  EXPECT_TRUE(test::waitForNewPdf(before));

  EXPECT_EQ(config().currentPrintCount, 9);
  EXPECT_TRUE(log.lines().contains(QStringLiteral("🖨️ Impression envoyée avec succès (X2) !")));
  // Two sheets make one update carrying the new total, 7 + 2 = 9, and not one per sheet or an
  // increment.
  ASSERT_EQ(backend.updates.size(), 1);
  EXPECT_EQ(backend.updates[0].table, QStringLiteral("events"));
  EXPECT_EQ(backend.updates[0].values,
            (QJsonObject{{QStringLiteral("print_count"), 9}, {QStringLiteral("print_limit"), 400}}));
  EXPECT_EQ(backend.updates[0].column, QStringLiteral("id"));
  EXPECT_EQ(backend.updates[0].value, settings.activeEvent().id);

  // Opens the same settings file with new objects, as a restarted program would. The test asks for
  // no save beforehand, so the count has to be on disk once the print has been answered.
  UserDefaults reopened(defaults.filePath());
  test::InMemorySecureStore otherSecrets;
  AppSettings restarted(reopened, otherSecrets, ValueSources{clock, settingsIDs});
  EXPECT_EQ(restarted.activeEvent().config.currentPrintCount, 9);
}

TEST_F(PrintManagerTest, NothingIsCountedWithoutAPrinterOrWhenTheQueueRefuses) {
  LogCapture log;
  // Two ways of having no printer: the first is the entry for none, the second a name to which no
  // queue answers. Both have to end the same way, with no count, no cloud update and no log line.
  configure([](EventConfig& config) { config.setPrinterName(QStringLiteral("Aucune"), PrintFormat::portrait10x15); });
  EXPECT_EQ(print(solid({40, 60}, Qt::red), PrintFormat::portrait10x15, 1).outcome, PrintOutcome::noPrinter);
  configure(
      [](EventConfig& config) { config.setPrinterName(QStringLiteral("Gone Printer"), PrintFormat::portrait10x15); });
  EXPECT_EQ(print(solid({40, 60}, Qt::red), PrintFormat::portrait10x15, 1).outcome, PrintOutcome::noPrinter);
  EXPECT_EQ(config().currentPrintCount, 0);
  EXPECT_TRUE(backend.updates.isEmpty());
  EXPECT_TRUE(log.lines().isEmpty());
}

// Every way a print can end against real queues of the private print server,
// in order: each row leaves the queues as it found them.
TEST_F(PrintManagerTest, EachOutcomeAgainstRealQueuesIsReportedAndCountedAsItHappened) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  const QString working = test::testPrinter();
  const QString unplugged = test::unreachablePrinter();
  ASSERT_FALSE(unplugged.isEmpty()) << "scripts/run-tests.sh sets up the unreachable queue with the PDF one";
  useDnpQueue();
  const QImage red = solid({1240, 1843}, Qt::red);

  QImage tooFine = red;
  setEmbeddedDPI(tooFine, 30000);
  const QString tooFineFile = dir.filePath(QStringLiteral("Photo_fine.jpg"));
  ASSERT_TRUE(writeJpegFile(tooFine, tooFineFile));
  const QString bombFile = dir.filePath(QStringLiteral("Photo_bomb.jpg"));
  {
    QFile bomb(bombFile);
    ASSERT_TRUE(bomb.open(QIODevice::WriteOnly));
    // At 4 bytes a pixel 15000 x 15000 would take 900 MB. The file has to be turned down for the
    // size its header claims, before memory is set aside for the picture.
    bomb.write(test::jpegHeaderClaiming({15000, 15000}));
  }
  // Changes the printer for portrait 10x15 alone, the format that all rows below print in.
  const auto usePrinter = [this](const QString& name) {
    configure([&](EventConfig& config) { config.setPrinterName(name, PrintFormat::portrait10x15); });
  };
  // ASSERT_TRUE returns from the function it stands in, so it needs a lambda that returns nothing.
  const auto command = [](const char* program, QStringList arguments) {
    ASSERT_TRUE(test::queueCommand(QString::fromLatin1(program), arguments)) << program;
  };

  struct Case {
    const char* name;
    std::function<void()> setUp;
    std::function<PrintResult()> print;
    PrintOutcome outcome;
    int sheets;            // sent and counted
    const char* headline;  // as the popups show it, for 5 copies asked
    QString logStart;      // the one log line begins so; empty: no line at all
    std::function<void()> tearDown;
  };
  const auto printRed = [&] { return print(red, PrintFormat::portrait10x15, 5); };
  const Case cases[] = {
      {"a working queue", [] {}, printRed, PrintOutcome::sent, 5, "5 copies envoyées à l'imprimante !",
       QStringLiteral("🖨️ Impression envoyée avec succès (X5) !"), [] {}},
      {"a stopped queue",
       [&] {
         // The -r option sets the reason that the queue reports, which has to turn up word for
         // word in the log line.
         command("cupsdisable", {QStringLiteral("-r"), QStringLiteral("Plus de papier"), working});
       },
       printRed, PrintOutcome::printerStopped, 0, "L'imprimante est à l'arrêt.",
       QStringLiteral("🖨️ Imprimante \"") + working +
           QStringLiteral("\" arrêtée : Plus de papier. Rien n'est envoyé."),
       [&] {
         // Has to be checked before the queue is started again, since a waiting job would then
         // print and leave the queue, and the count would be 0 either way.
         EXPECT_EQ(test::queuedJobs(working), 0) << "nothing was submitted";
         command("cupsenable", {working});
       }},
      {"the same queue started again", [] {}, printRed, PrintOutcome::sent, 5, "5 copies envoyées à l'imprimante !",
       QStringLiteral("🖨️ Impression envoyée avec succès (X5) !"), [] {}},
      {"an unplugged printer holding a job",
       [&] {
         usePrinter(unplugged);
         // Submitted directly to the queue, past the manager, so it is not counted against the
         // event. A job has to be waiting because the server notices that the printer is out of
         // reach when it tries to deliver one.
         const PrintSubmission waiting =
             CupsPrintQueue::submit(unplugged, red, {unplugged, {442.2, 297.6}, QPageLayout::Landscape, {}},
                                    PageFit::stretch, 1, QStringLiteral("waiting"));
         ASSERT_TRUE(waiting.accepted()) << waiting.error.toStdString();
         EXPECT_TRUE(QTest::qWaitFor([&] { return !CupsPrintQueue::state(unplugged).canPrint; }, 60000))
             << "the server is trying to reach the printer";
       },
       printRed, PrintOutcome::printerStopped, 0, "L'imprimante est à l'arrêt.",
       QStringLiteral("🖨️ Imprimante \"") + unplugged + QStringLiteral("\" arrêtée : "),
       [&] {
         // Exactly one job proves that the manager added none of its own. All jobs are then
         // cancelled so that the queue is empty for later tests.
         EXPECT_EQ(test::queuedJobs(unplugged), 1) << "only the job that was waiting";
         command("cancel", {QStringLiteral("-a"), unplugged});
         usePrinter(working);
       }},
      {"a queue refusing jobs", [&] { command("cupsreject", {working}); }, printRed, PrintOutcome::refusedByQueue, 0,
       "L'impression n'a pas pu être lancée.", QStringLiteral("❌ Impression refusée par \"") + working,
       [&] { command("cupsaccept", {working}); }},
      {"an unknown queue",
       [&] { usePrinter(QStringLiteral("Gone Printer")); },
       printRed,
       PrintOutcome::noPrinter,
       0,
       "Aucune imprimante n'est configurée.",
       {},
       [&] { usePrinter(working); }},
      {"the limit leaves 2 of 5 sheets",
       [&] { configure([](EventConfig& config) { config.printLimit = config.currentPrintCount + 2; }); }, printRed,
       PrintOutcome::sent, 2, "2 copies sur 5 : limite atteinte",
       QStringLiteral("🖨️ Impression envoyée avec succès (X2) !"),
       [&] { configure([](EventConfig& config) { config.printLimit = 0; }); }},
      {"margins that leave no room",
       [&] { configure([](EventConfig& config) {
               // 60 mm left and right add up to 120 mm on a page 105 mm wide.
               config.setMargins({0, 0, 60, 60}, PrintFormat::portrait10x15);
             }); },
       printRed, PrintOutcome::noRoom, 0, "L'impression n'a pas pu être lancée.",
       QStringLiteral("🖨️ [Format 10x15 cm Portrait] Les marges"),
       [&] { configure([](EventConfig& config) {
               config.setMargins({0, 0, 0, 0}, PrintFormat::portrait10x15);
             }); }},
      {"a 30 000 dpi page with 5 mm margins prints at 300 dpi",
       [&] { configure([](EventConfig& config) {
               // The margins are what makes the header matter: 5 mm at 30 000 dpi would be 5905
               // pixels on a page of 1240, and the print would end as having no room.
               config.setMargins({5, 5, 5, 5}, PrintFormat::portrait10x15);
             }); },
       [&] { return reprint(tooFineFile, PrintFormat::portrait10x15, 5); }, PrintOutcome::sent, 5,
       "5 copies envoyées à l'imprimante !", QStringLiteral("🖨️ Impression envoyée avec succès (X5) !"),
       [&] { configure([](EventConfig& config) {
               config.setMargins({0, 0, 0, 0}, PrintFormat::portrait10x15);
             }); }},
      {"a header claiming 15000x15000", [] {}, [&] { return reprint(bombFile, PrintFormat::portrait10x15, 5); },
       PrintOutcome::unreadableFile, 0, "L'impression n'a pas pu être lancée.",
       QStringLiteral("⚠️ Image refusée, trop grande pour être lue (15000×15000 pixels)"), [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The set-up runs before the count, the PDF list and the log capture are taken, so that what
    // it changes or causes is not put down to the print being tested.
    c.setUp();
    const qint64 countBefore = config().currentPrintCount;
    const QStringList pdfsBefore = test::printedPdfs();
    LogCapture log;
    const PrintResult result = c.print();
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.sheets, c.sheets);
    // The count moves by the sheets sent, not by the 5 asked: by 2 in the row with the limit and
    // by 0 for each refusal.
    EXPECT_EQ(config().currentPrintCount, countBefore + c.sheets);
    EXPECT_EQ(PrintOutcomeView::of(result, 5, 1).headline, QString::fromUtf8(c.headline));
    if (c.logStart.isEmpty()) {
      EXPECT_EQ(log.lines(), QStringList());
    } else {
      // Asserted rather than expected, because the next line reads the first entry.
      ASSERT_EQ(log.lines().size(), 1) << log.lines().join(u'\n').toStdString();
      EXPECT_TRUE(log.lines()[0].startsWith(c.logStart)) << log.lines()[0].toStdString();
    }
    if (result.sent()) {
      const auto pdf = test::waitForNewPdf(pdfsBefore);
      ASSERT_TRUE(pdf);
      EXPECT_TRUE(test::looksLike(test::colourAt(test::rasterizedPage(*pdf, 20), 0.5, 0.5), Qt::red))
          << "never a blank sheet";
    }
    c.tearDown();
  }
}

TEST_F(PrintManagerTest, OtherPrinterWithoutArchivedSetUpRefusesWithItsLine) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  // This brand takes its paper from an archived set-up, and none is stored here. The print has to
  // stop with advice in the log instead of guessing a paper size.
  configure([](EventConfig& config) {
    config.printerBrand = PrinterBrand::other;
    config.setPrinterName(test::testPrinter(), PrintFormat::strip5x15);
  });
  LogCapture log;
  EXPECT_EQ(print(solid({620, 1843}, Qt::red), PrintFormat::strip5x15, 1).outcome, PrintOutcome::noArchivedSetup);
  EXPECT_EQ(log.lines(),
            QStringList{QStringLiteral("🖨️ [Autre marque] Aucune configuration enregistrée pour \"") +
                        test::testPrinter() +
                        QStringLiteral("\" / 5x15 cm Bandelette Portrait. Utilise \"Configurer "
                                       "l'imprimante\" dans Réglages > Imprimantes avant de lancer une "
                                       "impression.")});
  EXPECT_EQ(config().currentPrintCount, 0);
}

TEST_F(PrintManagerTest, PortraitDesignPrintsOnTheLandscapeDnpPage) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  const QImage page = autoPrintedDnpPage(quadrantDesign(PrintFormat::portrait10x15));
  // A quarter turn counter-clockwise: the design's top right is now the page's top left.
  EXPECT_TRUE(test::looksLike(test::colourAt(page, 0.1, 0.1), Qt::green));
  EXPECT_TRUE(test::looksLike(test::colourAt(page, 0.9, 0.1), Qt::blue));
  EXPECT_TRUE(test::looksLike(test::colourAt(page, 0.9, 0.9), Qt::yellow));
  EXPECT_TRUE(test::looksLike(test::colourAt(page, 0.1, 0.9), Qt::red));
  EXPECT_EQ(config().currentPrintCount, 1);
}

TEST_F(PrintManagerTest, StripPrintsTwiceOnTheLandscapeDnpPage) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  // The strip is split at half its height, 1843 / 2 = 921.5, red above blue. Doubling puts two
  // copies side by side, and the turn then lays them one above the other with their red ends to
  // the left.
  const QImage page = autoPrintedDnpPage(design(
      PrintFormat::strip5x15, {element(ElementType::background(QStringLiteral("FF0000")), {0, 0, 620, 921.5}),
                               element(ElementType::background(QStringLiteral("0000FF")), {0, 921.5, 620, 921.5})}));
  // Both copies' tops face left; the cut lies across the middle.
  for (double y : {0.25, 0.75}) {
    EXPECT_TRUE(test::looksLike(test::colourAt(page, 0.25, y), Qt::red)) << y;
    EXPECT_TRUE(test::looksLike(test::colourAt(page, 0.75, y), Qt::blue)) << y;
  }
}

TEST_F(PrintManagerTest, ReprintSendsTheStoredPageWhenThereIsOne) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  useDnpQueue();
  const ProcessedDesign done = process(design(
      PrintFormat::landscape10x15, {element(ElementType::background(QStringLiteral("FF0000")), {0, 0, 1843, 1240})}));
  ASSERT_TRUE(done.digitalPath);
  const QString stored =
      QDir(folders().prints).filePath(QStringLiteral("PrintReady_") + done.designID + QStringLiteral(".jpg"));
  // Overwrites the stored page with green while the digital copy stays red, so the colour on paper
  // tells which of the two files was sent.
  ASSERT_TRUE(writeJpegFile(solid({1843, 1240}, Qt::green), stored));

  const auto centre = [](const std::optional<QString>& pdf) {
    return pdf ? test::colourAt(test::rasterizedPage(*pdf, 20), 0.5, 0.5) : QColor();
  };
  // Given the digital copy, the reprint finds the print-ready page with the same id and prefers
  // it. Given that page itself, it prints it directly. Once the page is deleted, it falls back to
  // the digital copy, hence red.
  EXPECT_TRUE(test::looksLike(
      centre(printed([&] { return reprint(*done.digitalPath, PrintFormat::landscape10x15, 1); })), Qt::green));
  EXPECT_TRUE(
      test::looksLike(centre(printed([&] { return reprint(stored, PrintFormat::landscape10x15, 1); })), Qt::green));
  ASSERT_TRUE(QFile::remove(stored));
  EXPECT_TRUE(test::looksLike(
      centre(printed([&] { return reprint(*done.digitalPath, PrintFormat::landscape10x15, 1); })), Qt::red));
  EXPECT_EQ(reprint(dir.filePath(QStringLiteral("Digital_missing.jpg")), PrintFormat::landscape10x15, 1).outcome,
            PrintOutcome::unreadableFile);
  // Three reprints were sent. Processing did not count, as the event does not print automatically,
  // and neither did the missing file.
  EXPECT_EQ(config().currentPrintCount, 3);
}

// ---------------------------------------------------------------- archived set-ups

TEST_F(PrintManagerTest, CapturedSetUpIsTestPrintedArchivedAndReused) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  const QString printer = test::testPrinter();
  std::optional<QSizeF> offered;
  std::optional<QPageLayout::Orientation> offeredOrientation;
  // Stands in for the printer dialog: it notes what was offered, changes the set-up in place as a
  // user would, and returns true for accepted. False means cancelled.
  const auto chooseTallPaper = [&](PrinterSetup& dialogPrinter) {
    offered = dialogPrinter.pageLayout().fullRect(QPageLayout::Point).size();
    offeredOrientation = dialogPrinter.pageLayout().orientation();
    dialogPrinter.setPageLayout(PageSetup{printer, {300, 450}, QPageLayout::Portrait, {}}.pageLayout());
    return true;
  };
  std::optional<bool> captured;
  const QStringList before = test::printedPdfs();
  manager.captureCustomPrintInfo(
      printer, PrintFormat::landscape13x18, solid({1843, 1240}, Qt::red), std::nullopt, [&](bool ok) { captured = ok; },
      chooseTallPaper);
  // Read right after the call with no waiting, so the capture has to answer its callback before it
  // returns.
  ASSERT_EQ(captured, true);
  ASSERT_TRUE(offered);
  // 1843 / 300 * 72 = 442.32 points and 1240 / 300 * 72 = 297.6, so the dialog opens on a page as
  // large as the test image, lying on its side.
  EXPECT_NEAR(offered->width(), 442.32, 0.05) << "the test image at 300 dpi";
  EXPECT_NEAR(offered->height(), 297.6, 0.05);
  EXPECT_EQ(offeredOrientation, QPageLayout::Landscape);
  const auto testPage = test::waitForNewPdf(before);
  ASSERT_TRUE(testPage) << "the test print is real";
  // The chosen 300 x 450 points are 105.8 x 158.8 mm, rounded to whole millimetres. It is the
  // user's choice that is archived and not the size offered.
  EXPECT_EQ(manager.capturedPaperSizeDescription(printer, PrintFormat::landscape13x18, std::nullopt),
            QStringLiteral("106×159mm"));
  // The archive is kept per printer and format, so the portrait twin of the same paper still has
  // none.
  EXPECT_FALSE(manager.capturedPaperSizeDescription(printer, PrintFormat::portrait13x18, std::nullopt));

  const auto cancel = [](PrinterSetup&) { return false; };
  manager.captureCustomPrintInfo(
      printer, PrintFormat::landscape13x18, solid({40, 40}, Qt::red), std::nullopt, [&](bool ok) { captured = ok; },
      cancel);
  EXPECT_EQ(captured, false);
  EXPECT_TRUE(manager.loadCustomPrintInfo(printer, PrintFormat::landscape13x18, std::nullopt))
      << "the earlier one stays";

  configure([&](EventConfig& config) {
    config.printerBrand = PrinterBrand::other;
    config.setPrinterName(printer, PrintFormat::landscape13x18);
  });
  const auto pdf = printed([&] { return print(solid({1500, 1000}, Qt::red), PrintFormat::landscape13x18, 1); });
  ASSERT_TRUE(pdf);
  // A landscape image of another size still prints on the archived 300 x 450 point page, so the
  // paper comes from the set-up and not from the picture.
  test::singlePage(*pdf, {300, 450});
}

TEST_F(PrintManagerTest, UnknownPrinterOrForeignArchiveCapturesAndPrintsNothing) {
  bool dialogShown = false;
  std::optional<bool> captured;
  manager.captureCustomPrintInfo(
      QStringLiteral("Gone Printer"), PrintFormat::landscape10x15, solid({40, 40}, Qt::red), std::nullopt,
      [&](bool ok) { captured = ok; }, [&](PrinterSetup&) { return dialogShown = true; });
  EXPECT_EQ(captured, false);
  EXPECT_FALSE(dialogShown);

  // Puts bytes of another format under the exact key the manager reads. They have to be treated as
  // no archive at all, both when loading and when describing the paper.
  defaults.setValue(PageSetup::key(QStringLiteral("P"), PrintFormat::landscape10x15, std::nullopt),
                    QByteArray("bplist00 from elsewhere"));
  EXPECT_FALSE(manager.loadCustomPrintInfo(QStringLiteral("P"), PrintFormat::landscape10x15, std::nullopt));
  EXPECT_FALSE(manager.capturedPaperSizeDescription(QStringLiteral("P"), PrintFormat::landscape10x15, std::nullopt));
}

}  // namespace
}  // namespace lumora
