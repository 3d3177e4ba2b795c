/*
 * Turns a photo design into a page image, saves it, fits it to the booth's calibration and hands
 * it to a print queue. Rendering and file reading run on processingQueue_ and submission on
 * printQueue_; both post back to the object's own thread, where the print limit is checked and
 * reported. Work on a queue uses a PrintJobSettings taken before it was queued. A page goes
 * through preparePrintReadyImage once: files named PrintReady_ already carry the calibration and
 * go straight to the spooler. Sheets on their way are held in reservedSheets_ until the queue has
 * answered.
 */
#include "photo/PrintManager.h"

#include "cloud/backend/CloudAddresses.h"
#include "cloud/backend/SupabaseManager.h"
#include "core/Log.h"
#include "core/SharedInstances.h"
#include "photo/CupsPrintQueue.h"
#include "photo/ImageFiles.h"
#include "photo/PrintSetupDialog.h"
#include "photo/QRCode.h"
#include "settings/Color.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QPainter>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace lumora {

namespace {

// The constants ending in At300 hold for this resolution and are multiplied by printScale(), so on
// a 600 dpi page the 12 pixels of overlap become 24 and keep their length on paper.
constexpr double basePrintDpi = 300.0;
// Printer calibration is in millimetres, 11.81 pixels each on a 300 dpi page.
constexpr double pixelsPerMillimetreAt300 = 11.81;
// Each copy of a double strip crosses the cut line by this much and loses it
// to the clip, so a cutter a little off still leaves no white edge.
constexpr double cutterOverlapAt300 = 12;
// Compared with the configured printer name: a format set to it is rendered at its nominal size,
// and sendToSpooler refuses to print it.
const QString noPrinter = QStringLiteral("Aucune");
const QString printJobTitle = QStringLiteral("Lumora");

// The formats a DNP printer takes on its one fixed page.
bool isLegacyFormat(PrintFormat format) {
  return format == PrintFormat::landscape10x15 || format == PrintFormat::portrait10x15 ||
         format == PrintFormat::strip5x15 || format == PrintFormat::landscape5x15;
}

// Chooses between two ways to print. True means the fixed page of dnpPageSetup, stretched over the
// paper; false means the page set-up captured for the printer and format, without which nothing is
// printed. A format outside isLegacyFormat takes the second way on a DNP printer too.
bool usesDnpPage(PrintFormat format, const EventConfig& config) {
  return isLegacyFormat(format) && config.printerBrand == PrinterBrand::dnp;
}

// The size is in points, 72 to the inch, as in every PageSetup: at 300 dpi it comes to 1842.5 x
// 1240 pixels. There are no margins, so the page covers the whole sheet.
PageSetup dnpPageSetup(const QString& printerName) {
  return {printerName, QSizeF(442.2, 297.6), QPageLayout::Landscape, QMarginsF()};
}

// The resolution a page is printed at: the booth renders at 300 or 600 dpi
// only. Anything else in a file's header (a screen's 96, a camera's 72, a
// 30 000 that would shrink every millimetre to nothing) was never rendered
// for print and is taken at 300 dpi like the standard designs.
double printDpi(const QImage& image) {
  constexpr double highPrintDpi = 2 * basePrintDpi;
  // Both sides are rounded because an image header counts whole dots per metre: 600 dpi is written
  // as 23622, which reads back as 599.9988 and would fail an exact comparison.
  return std::lround(embeddedDPI(image, basePrintDpi)) == std::lround(highPrintDpi) ? highPrintDpi : basePrintDpi;
}

// How much finer than 300 dpi the image is: millimetres on the page keep
// their length at every resolution.
double printScale(const QImage& image) {
  // Given the two results of printDpi, this is either 1 or 2.
  return printDpi(image) / basePrintDpi;
}

// At least one pixel, so a tiny canvas size never rounds down to an empty image.
int roundedPixels(double size) {
  return std::max(1, static_cast<int>(std::lround(size)));
}

// Fills the rectangle without distorting the photo and crops what sticks out evenly on both sides.
// A 3000 x 2000 photo in a 600 x 600 rectangle has ratio 1.5, is drawn at 900 x 600 and loses 150
// pixels left and right.
void drawAspectFill(QPainter& painter, const QImage& photo, const QRectF& rect) {
  if (photo.isNull() || photo.height() == 0 || rect.height() <= 0) return;
  const double ratio = static_cast<double>(photo.width()) / photo.height();
  QSizeF drawn = ratio > rect.width() / rect.height() ? QSizeF(rect.height() * ratio, rect.height())
                                                      : QSizeF(rect.width(), rect.width() / ratio);
  // The clip stays on the painter after this call; the restore() in renderDesign removes it before
  // the next element.
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.drawImage(QRectF(rect.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn), photo);
}

void drawElement(QPainter& painter, const CanvasElement& element, const QList<QImage>& photos,
                 const std::optional<QImage>& qrCode) {
  // The rectangle is centred on the origin because renderDesign has already moved the painter to
  // the element's centre, so the rotation turns the element about its own middle.
  const QRectF rect(-element.width / 2, -element.height / 2, element.width, element.height);
  if (const auto* photo = std::get_if<ElementType::Photo>(&element.type.content)) {
    // Photo numbers in a design start at 1. A number beyond the photos taken draws nothing, and
    // whatever lies beneath stays visible.
    if (photo->index >= 1 && photo->index <= photos.size()) drawAspectFill(painter, photos[photo->index - 1], rect);
  } else if (const auto* image = std::get_if<ElementType::Image>(&element.type.content)) {
    if (const auto loaded = readImageFile(image->path)) painter.drawImage(rect, *loaded);
  } else if (const auto* background = std::get_if<ElementType::Background>(&element.type.content)) {
    // The colour goes down first, so it shows through a transparent picture and stands in for one
    // that cannot be read. backgroundCoversCanvas relies on this when it looks at the colour
    // alone.
    painter.fillRect(rect, colorFromHex(background->colorHex));
    if (background->imagePath)
      if (const auto loaded = readImageFile(*background->imagePath)) painter.drawImage(rect, *loaded);
  } else if (qrCode) {
    // Modules stay sharp: a blurred edge costs scanners more than a jagged one.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Reached for an element that is neither photo, image nor background, and only when a code was
    // generated; otherwise its place stays as it was.
    painter.drawImage(rect, *qrCode);
  }
}

// A background that leaves no pixel of the canvas uncovered, drawn upright in
// a solid colour, makes the whole page opaque: the page can then be an opaque
// image from the start, and saving it as a JPEG needs no pass onto white.
bool backgroundCoversCanvas(const QList<CanvasElement>& elements, QSize canvas) {
  // One covering background anywhere in the list is enough, because what is drawn above it lands
  // on opaque pixels. On a 1200 x 1800 canvas, one with x = -5 and width 1210 ends at 1205 and
  // covers the width. A rotated one is never counted, even if it would cover, which only costs the
  // opaque shortcut.
  return std::any_of(elements.begin(), elements.end(), [canvas](const CanvasElement& element) {
    const auto* background = std::get_if<ElementType::Background>(&element.type.content);
    return background && element.rotation == 0 && colorFromHex(background->colorHex).alpha() == 255 && element.x <= 0 &&
           element.y <= 0 && element.x + element.width >= canvas.width() &&
           element.y + element.height >= canvas.height();
  });
}

void logCanvasMismatch(const PrintDesign& design, const QString& printerName, QSizeF captured, QSizeF nominal) {
  const auto whole = [](double value) { return QString::number(static_cast<qint64>(value)); };
  logLine(QStringLiteral("🖨️ [Format ") + rawValue(design.format) + QStringLiteral("] Papier capturé pour \"") +
          printerName + QStringLiteral("\" : ") + whole(captured.width()) + u'x' + whole(captured.height()) +
          QStringLiteral("px (taille nominale du design : ") + whole(nominal.width()) + u'x' + whole(nominal.height()) +
          QStringLiteral("px). Si ça ne correspond pas au papier réel de l'imprimante, reconfigurez-la depuis "
                         "Réglages > Imprimantes."));
}

void logMissingSetup(const QString& printerName, PrintFormat format) {
  logLine(QStringLiteral("🖨️ [Autre marque] Aucune configuration enregistrée pour \"") + printerName +
          QStringLiteral("\" / ") + rawValue(format) +
          QStringLiteral(". Utilise \"Configurer l'imprimante\" dans Réglages > Imprimantes avant de lancer une "
                         "impression."));
}

}  // namespace

PrintManager& PrintManager::shared() {
  // The backend is passed as a function, so each use asks SupabaseManager for its client instead
  // of keeping the one from start-up. If the system names no pictures folder, value(0) gives an
  // empty path and getEventFolder then returns nothing.
  static PrintManager& manager = SharedInstances::keep(std::unique_ptr<PrintManager>(new PrintManager(
      AppSettings::shared(), UserDefaults::shared(),
      []() -> BackendClient& { return SupabaseManager::shared().client(); },
      QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0), CloudAddresses::shared().site)));
  return manager;
}

PrintManager::PrintManager(AppSettings& settings, UserDefaults& defaults, BackendAccess backend, QString picturesFolder,
                           QUrl siteBase, ValueSources sources, QObject* parent)
    : QObject(parent),
      settings_(settings),
      defaults_(defaults),
      backend_(std::move(backend)),
      picturesFolder_(std::move(picturesFolder)),
      siteBase_(std::move(siteBase)),
      sources_(sources) {}

PrintManager::~PrintManager() = default;

// ---------------------------------------------------------------- rendering

QSizeF PrintManager::effectiveCanvasSize(const PrintDesign& design, const PrintJobSettings* settings) {
  // The design's own size is used for a DNP page, for a format without a printer and when no
  // set-up was captured. Otherwise the captured paper decides, so that the page is rendered in the
  // shape it will be printed in.
  const QSizeF nominal = design.canvasSizeInPixels();
  if (!settings || usesDnpPage(design.format, settings->config)) return nominal;
  const QString printerName = settings->config.printerName(design.format, design.customFormatID);
  if (printerName == noPrinter || !settings->pageSetup) return nominal;

  // Points to inches to pixels: paper of 288 x 432 points is 4 x 6 inches, so 1200 x 1800 pixels
  // with a multiplier of 1 and 2400 x 3600 with 2.
  const QSizeF captured = settings->pageSetup->paperSize / 72.0 * basePrintDpi * multiplier(design.resolution);
  // A difference of up to one pixel is taken as rounding. A larger one is only logged; the
  // captured size is used all the same.
  if (std::abs(captured.width() - nominal.width()) > 1 || std::abs(captured.height() - nominal.height()) > 1)
    logCanvasMismatch(design, printerName, captured, nominal);
  return captured;
}

std::optional<QImage> PrintManager::renderDesign(const PrintDesign& design, const QList<QImage>& photos,
                                                 const std::optional<QString>& qrCodeURL,
                                                 const PrintJobSettings* settings) {
  const QSizeF canvas = effectiveCanvasSize(design, settings);
  // Checked on the fractional size before anything is allocated, so an absurd paper or design size
  // ends as a failed rendering.
  if (!fitsImageLimit(canvas)) return std::nullopt;
  const QSize pixels(roundedPixels(canvas.width()), roundedPixels(canvas.height()));
  // Later elements paint over earlier ones, so this order decides what hides what.
  const QList<CanvasElement> elements = design.elementsInDrawingOrder();

  // Whatever lies under a covering background is hidden by it, so an opaque
  // page needs no clearing either.
  const bool opaque = backgroundCoversCanvas(elements, pixels);
  QImage image = makeCanvasImage(pixels.width(), pixels.height(),
                                 opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return std::nullopt;
  if (!opaque) image.fill(Qt::transparent);
  const std::optional<QImage> qrCode = qrCodeURL ? generateQRCode(*qrCodeURL) : std::nullopt;

  QPainter painter(&image);
  for (const CanvasElement& element : elements) {
    // Each element starts from a clean painter. Without this pair, the shift, the rotation, a
    // photo's clip and the smoothing switched off for a QR code would carry over to the next
    // element.
    painter.save();
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    // Moves the origin to the element's centre: with x = 100 and width = 400 it lands on 300, and
    // drawElement's rectangle from -200 to 200 covers 100 to 500.
    painter.translate(element.x + element.width / 2, element.y + element.height / 2);
    painter.rotate(element.rotation);
    drawElement(painter, element, photos, qrCode);
    painter.restore();
  }
  painter.end();
  // printDpi reads this value back when the page is prepared. Without it a 600 dpi page would
  // count as 300 dpi, and its margins, offsets and cutter overlap would come out at half their
  // length.
  setEmbeddedDPI(image, basePrintDpi * multiplier(design.resolution));
  return image;
}

QImage PrintManager::rotateImage90Degrees(const QImage& image) {
  // A negative angle turns counter-clockwise, since the image's y axis points down: the right edge
  // ends up on top, and 1800 x 600 becomes 600 x 1800. The horizontal and vertical resolutions
  // change places along with the sides.
  QImage turned = image.transformed(QTransform().rotate(-90));
  turned.setDotsPerMeterX(image.dotsPerMeterY());
  turned.setDotsPerMeterY(image.dotsPerMeterX());
  return turned;
}

// Puts two copies of a strip side by side on a sheet twice as wide, each clipped at the cut line.
// The offset moves the line and both copies with it, so the overlap lost at the cut stays the same
// for any calibration.
QImage PrintManager::createDoubleStrip(const QImage& strip, double cutOffsetMm) {
  if (strip.isNull()) return strip;
  const double w = strip.width();
  const double h = strip.height();
  QImage sheet = makeCanvasImage(strip.width() * 2, strip.height(), QImage::Format_RGB32);
  if (sheet.isNull()) return strip;
  sheet.fill(Qt::white);
  sheet.setDotsPerMeterX(strip.dotsPerMeterX());
  sheet.setDotsPerMeterY(strip.dotsPerMeterY());

  // Taken from the strip's header, so the strip must still carry its resolution here.
  const double scale = printScale(strip);
  const double overlap = cutterOverlapAt300 * scale;
  // A 600-pixel strip at 300 dpi with no offset is cut at 600: the left copy spans 12 to 612 and
  // the right one 588 to 1188, each losing 12 pixels at the line. An offset of 1 mm moves the cut
  // to 611.81 and the copies to 23.81 and 599.81.
  const double cut = w + cutOffsetMm * pixelsPerMillimetreAt300 * scale;
  QPainter painter(&sheet);
  painter.setClipRect(QRectF(0, 0, cut, h));
  painter.drawImage(QPointF(overlap + cut - w, 0), strip);
  painter.setClipRect(QRectF(cut, 0, 2 * w - cut, h));
  painter.drawImage(QPointF(cut - overlap, 0), strip);
  return sheet;
}

// Draws the image smaller, larger or shifted on a white page of the same pixel size, following the
// margins, scale and offsets of the calibration. Nothing is returned when no part of it would land
// on the paper; callers report that as noRoom rather than as an error.
std::optional<QImage> PrintManager::preparePrintReadyImage(const QImage& image, PrintFormat format,
                                                           const PrintJobSettings& settings,
                                                           const std::optional<QString>& customFormatID) {
  if (image.isNull()) return std::nullopt;
  const double scale = settings.config.scale(format, customFormatID);
  // Millimetres in the order top, bottom, left, right, as the arithmetic below reads them.
  const QList<double> margins = settings.config.margins(format, customFormatID);
  const double pixelsPerMillimetre = pixelsPerMillimetreAt300 * printScale(image);
  // A hand-edited list may be short: the missing margins are 0.
  const auto margin = [&](int i) { return margins.value(i, 0.0) * pixelsPerMillimetre; };

  const double w = image.width();
  const double h = image.height();
  const double availableWidth = w - margin(2) - margin(3);
  const double availableHeight = h - margin(0) - margin(1);
  // Width and height are worked out separately, so margins that take unequal shares of the two
  // sides change the picture's proportions slightly.
  const QSizeF drawn(scale * availableWidth, scale * availableHeight);
  // The scaled picture is centred between the margins, then shifted. For a 1200-pixel width at 300
  // dpi, 2 mm left and right leave 1152.76; a scale of 0.95 draws 1095.12, starting at 23.62 +
  // 28.82 = 52.44, and an offset of 1 mm moves that to 64.25.
  const QPointF origin(margin(2) + (availableWidth - drawn.width()) / 2 + settings.offsetXmm * pixelsPerMillimetre,
                       margin(0) + (availableHeight - drawn.height()) / 2 + settings.offsetYmm * pixelsPerMillimetre);
  // Margins or a scale that leave no room, or offsets that push the picture
  // off the paper, would print a white sheet (or a mirrored picture).
  const QRectF box(origin, drawn);
  const QRectF onPaper = box.intersected(QRectF(0, 0, w, h));
  // The drawn size needs its own test: QRectF::intersected normalises a negative width, so a box
  // turned inside out by large margins could still seem to overlap the paper.
  if (drawn.width() <= 0 || drawn.height() <= 0 || onPaper.width() < 1 || onPaper.height() < 1) return std::nullopt;

  QImage page = makeCanvasImage(image.width(), image.height(), QImage::Format_RGB32);
  if (page.isNull()) return image;
  page.fill(Qt::white);
  // The page gets the 300 or 600 dpi its millimetres were computed with, not the raw header value,
  // so createDoubleStrip works at the same scale.
  setEmbeddedDPI(page, printDpi(image));
  QPainter painter(&page);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(box, image);
  painter.end();

  if ((format == PrintFormat::strip5x15 || format == PrintFormat::landscape5x15) &&
      settings.config.printerBrand == PrinterBrand::dnp) {
    // A lying strip is stood upright first, so the two copies sit side by side: 1800 x 600 becomes
    // 600 x 1800, then a sheet of 1200 x 1800. Strips for another printer brand stay single.
    if (format == PrintFormat::landscape5x15) page = rotateImage90Degrees(page);
    return createDoubleStrip(page, settings.cutOffsetMm);
  }
  return page;
}

// ---------------------------------------------------------------- files

PrintJobSettings PrintManager::jobSettings(PrintFormat format, const std::optional<QString>& customFormatID) const {
  // Call this before queueing work. The job then carries its own settings, and a change of event
  // or calibration while it waits does not alter the page or the folder it is saved in.
  const BoothEvent& event = settings_.activeEvent();
  PrintJobSettings settings{event.id,
                            event.safeFolderName(),
                            event.config,
                            defaults_.doubleValue(QStringLiteral("globalPrinterOffsetX")),
                            defaults_.doubleValue(QStringLiteral("globalPrinterOffsetY")),
                            defaults_.doubleValue(QStringLiteral("printerCutOffset")),
                            std::nullopt};
  settings.pageSetup = loadCustomPrintInfo(event.config.printerName(format, customFormatID), format, customFormatID);
  return settings;
}

// The page names the account the photo's upload goes under: the signed-in
// one, else, in an offline session, the last account signed in on this
// booth, whose uploads leave once it is back online.
QString PrintManager::publicPageLink(const QString& designID) const {
  QString folder = SupabaseManager::folderOf(backend_());
  const QString lastAccount = defaults_.string(QStringLiteral("lastActiveAccountID"));
  if (!backend_().currentUserID() && !lastAccount.isEmpty()) folder = lastAccount.toLower();
  return CloudAddresses::photoPage(siteBase_, folder, designID);
}

std::optional<EventFolders> PrintManager::getEventFolder(const QString& eventName) const {
  // The name becomes part of a path, so one that could lead out of the events folder is refused
  // before any folder is created.
  if (picturesFolder_.isEmpty() || eventName.isEmpty() || EventFolders::couldLeaveEventsFolder(eventName))
    return std::nullopt;
  const QDir event(QDir(picturesFolder_).filePath(EventFolders::eventsRoot + eventName));
  EventFolders folders{event.filePath(EventFolders::photosOriginales), event.filePath(EventFolders::designsDigitaux),
                       event.filePath(EventFolders::impressionsPretes)};
  // mkpath also succeeds for a folder that is already there, so this can run for every picture.
  // The first failure gives up, and folders made before it remain.
  for (const QString& folder : {folders.originals, folders.digital, folders.prints})
    if (!QDir().mkpath(folder)) return std::nullopt;
  return folders;
}

void PrintManager::saveOriginalPhoto(const QImage& image, const QString& eventName) {
  const auto folders = getEventFolder(eventName);
  if (!folders) return;
  const QString stamp = sources_.clock.now().toDateTime().toLocalTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
  // The six characters of the UUID keep apart photos taken within the same second.
  const QString name =
      QStringLiteral("Original_") + stamp + u'_' + uuidText(sources_.uuids.next()).left(6) + QStringLiteral(".jpg");
  writeJpegFile(image, QDir(folders->originals).filePath(name));
}

void PrintManager::processAndPrint(const PrintDesign& design, const QList<QImage>& rawPhotos,
                                   std::function<void(const ProcessedDesign&)> completion) {
  // This one identifier names the Digital_ and PrintReady_ files and goes into the link of the QR
  // code, so it must exist before the design is rendered.
  const QString id = uuidText(sources_.uuids.next());
  const PrintJobSettings settings = jobSettings(design.format, design.customFormatID);
  processingQueue_.async([this, design, rawPhotos, id, settings, completion = std::move(completion)] {
    ProcessedDesign result{ProcessingFailure::none, id, std::nullopt, std::nullopt, std::nullopt};
    std::optional<QImage> page;
    // A failed rendering or automatic printing switched off ends here, with result.print left
    // empty.
    if (!renderAndSave(design, rawPhotos, settings, result, page) || !settings.config.isAutoPrintEnabled)
      return finishProcessing(result, completion);
    // The stored count is wider than an int and may be negative. A negative one becomes 0, which
    // sendToSpooler answers with noCopies.
    const int copies =
        static_cast<int>(std::clamp<qint64>(settings.config.autoPrintCopies, 0, std::numeric_limits<int>::max()));
    // sendToSpooler checks and changes reservedSheets_ without a lock, so printing has to continue
    // on the object's thread.
    QMetaObject::invokeMethod(
        this,
        [this, page, design, copies, result, completion] {
          sendPrepared(page, design.format, copies, design.customFormatID,
                       [result, completion](const PrintResult& print) mutable {
                         result.print = print;
                         completion(result);
                       });
        },
        Qt::QueuedConnection);
  });
}

// Returns false only with result.failure set. True with an empty page means that the design was
// made but the calibration leaves it no room on the paper.
bool PrintManager::renderAndSave(const PrintDesign& design, const QList<QImage>& photos,
                                 const PrintJobSettings& settings, ProcessedDesign& result,
                                 std::optional<QImage>& page) const {
  result.design = renderDesign(design, photos, publicPageLink(result.designID), &settings);
  // From here on the design is what a guest takes home: the saved file, the
  // print, the result screen and every frame of an animation show it on paper.
  if (result.design) result.design = flattenedOnPaper(*result.design);
  // Tested after flattening, so a rendering that failed and a flattening that gave no image end
  // the same way.
  if (!result.design || result.design->isNull()) {
    result.failure = ProcessingFailure::rendering;
    return false;
  }
  const auto folders = getEventFolder(settings.eventFolderName);
  if (!folders) {
    result.failure = ProcessingFailure::folders;
    return false;
  }
  const QString digital =
      QDir(folders->digital).filePath(QStringLiteral("Digital_") + result.designID + QStringLiteral(".jpg"));
  // Failing to save the digital copy does not stop the print; digitalPath just stays empty.
  if (writeJpegFile(*result.design, digital)) result.digitalPath = digital;

  // A page without room is not stored: a later reprint prepares it afresh,
  // with the calibration of that time.
  page = preparePrintReadyImage(*result.design, design.format, settings, design.customFormatID);
  if (!page) return true;
  const QString ready =
      QDir(folders->prints).filePath(QStringLiteral("PrintReady_") + result.designID + QStringLiteral(".jpg"));
  // Unlike the digital copy, a prepared page that cannot be saved counts as a failure, and
  // processAndPrint then does not print it.
  if (!writeJpegFile(*page, ready)) {
    result.failure = ProcessingFailure::printReadyPage;
    return false;
  }
  return true;
}

void PrintManager::finishProcessing(ProcessedDesign result,
                                    const std::function<void(const ProcessedDesign&)>& completion) {
  // Posts to the object's thread, so the completion does not run on the processing queue.
  QMetaObject::invokeMethod(
      this, [result = std::move(result), completion] { completion(result); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- printing

void PrintManager::executeSilentPrint(const QImage& design, PrintFormat format, int copies,
                                      const std::optional<QString>& customFormatID, PrintCompletion completion) {
  const PrintJobSettings settings = jobSettings(format, customFormatID);
  processingQueue_.async([this, design, format, copies, customFormatID, settings, completion = std::move(completion)] {
    const std::optional<QImage> page = preparePrintReadyImage(design, format, settings, customFormatID);
    QMetaObject::invokeMethod(
        this, [=, this] { sendPrepared(page, format, copies, customFormatID, completion); }, Qt::QueuedConnection);
  });
}

void PrintManager::executeSilentPrint(const QString& filePath, PrintFormat format, int copies,
                                      const std::optional<QString>& customFormatID, PrintCompletion completion) {
  const QFileInfo file(filePath);
  // A PrintReady_ file already has its margins, scale and offsets drawn in. Preparing it again
  // would apply them twice.
  if (file.fileName().startsWith(QStringLiteral("PrintReady_")))
    return sendToSpoolerFromFile(filePath, format, copies, customFormatID, std::move(completion));

  // Digital_abc.jpg gives abc, which leads to PrintReady_abc.jpg in the active event's print
  // folder. If that page exists it is printed as stored, with the calibration of the day it was
  // made; otherwise the page is prepared anew from the given file.
  const QString id = file.completeBaseName().remove(QStringLiteral("Digital_"));
  if (const auto folders = getEventFolder(settings_.activeEvent().safeFolderName())) {
    const QString stored = QDir(folders->prints).filePath(QStringLiteral("PrintReady_") + id + QStringLiteral(".jpg"));
    if (QFileInfo::exists(stored))
      return sendToSpoolerFromFile(stored, format, copies, customFormatID, std::move(completion));
  }

  const PrintJobSettings settings = jobSettings(format, customFormatID);
  processingQueue_.async(
      [this, filePath, format, copies, customFormatID, settings, completion = std::move(completion)] {
        const auto design = readImageFile(filePath);
        QMetaObject::invokeMethod(
            this,
            [=, this] {
              // The file was read on the queue, but its outcome is reported here, so the
              // completion runs on the object's thread in either case.
              if (!design) return completion({PrintOutcome::unreadableFile, 0, {}});
              sendPrepared(preparePrintReadyImage(*design, format, settings, customFormatID), format, copies,
                           customFormatID, completion);
            },
            Qt::QueuedConnection);
      });
}

void PrintManager::sendToSpoolerFromFile(const QString& path, PrintFormat format, int copies,
                                         const std::optional<QString>& customFormatID, PrintCompletion completion) {
  // Reads the page off the object's thread and sends it without further preparation.
  processingQueue_.async([this, path, format, copies, customFormatID, completion = std::move(completion)] {
    const auto page = readImageFile(path);
    QMetaObject::invokeMethod(
        this,
        [=, this] {
          if (!page) return completion({PrintOutcome::unreadableFile, 0, {}});
          sendToSpooler(*page, format, copies, customFormatID, completion);
        },
        Qt::QueuedConnection);
  });
}

void PrintManager::sendPrepared(const std::optional<QImage>& page, PrintFormat format, int copies,
                                const std::optional<QString>& customFormatID, const PrintCompletion& completion) {
  // The empty page of preparePrintReadyImage becomes a noRoom result here, for automatic prints
  // and reprints alike.
  if (page) return sendToSpooler(*page, format, copies, customFormatID, completion);
  logLine(QStringLiteral("🖨️ [Format ") + rawValue(format) +
          QStringLiteral("] Les marges, l'échelle ou les décalages ne laissent aucune place à l'image : rien n'est "
                         "imprimé."));
  completion({PrintOutcome::noRoom, 0, {}});
}

// Must run on the object's thread. It checks the limit, the printer and the page set-up before any
// sheet is reserved, so an early refusal has nothing to undo; the queue's own answer comes back
// later.
void PrintManager::sendToSpooler(const QImage& page, PrintFormat format, int copies,
                                 const std::optional<QString>& customFormatID, PrintCompletion completion) {
  const EventConfig& config = settings_.activeEvent().config;
  // Sheets handed to the queue but not yet counted are subtracted too. With a limit of 100, 95
  // printed and 3 reserved, 2 are left: a request for 5 copies prints 2, and the completion
  // reports 2.
  const qint64 remaining = config.effectivePrintLimit() - config.currentPrintCount - reservedSheets_;
  if (copies < 1) return completion({PrintOutcome::noCopies, 0, {}});
  if (remaining <= 0) return completion({PrintOutcome::limitReached, 0, {}});
  const int sheets = static_cast<int>(std::min<qint64>(copies, remaining));

  const QString printerName = config.printerName(format, customFormatID);
  if (printerName == noPrinter || !CupsPrintQueue::hasPrinter(printerName))
    return completion({PrintOutcome::noPrinter, 0, {}});
  const bool dnp = usesDnpPage(format, config);
  // The DNP page is fixed and needs no configuration; any other printer needs a set-up captured
  // beforehand with captureCustomPrintInfo.
  const std::optional<PageSetup> setup =
      dnp ? dnpPageSetup(printerName) : loadCustomPrintInfo(printerName, format, customFormatID);
  if (!setup) {
    logMissingSetup(printerName, format);
    return completion({PrintOutcome::noArchivedSetup, 0, {}});
  }

  // Reserved before the job is queued, so a second print asked for in the meantime cannot use the
  // same remaining sheets.
  reservedSheets_ += sheets;
  printQueue_.async([this, page, format, dnp, sheets, printerName, setup = *setup, completion = std::move(completion)] {
    // A stopped queue would take the job and hold it: the guest would wait
    // for a print that never comes, and the sheets would count.
    const QueueState queue = CupsPrintQueue::state(printerName);
    // Left empty when the queue cannot print, which tells a stopped printer apart from a job the
    // server refused.
    std::optional<PrintSubmission> submission;
    if (queue.canPrint) {
      // The DNP printer always gets a landscape page.
      const QImage sent = dnp && format != PrintFormat::landscape10x15 ? rotateImage90Degrees(page) : page;
      // The DNP page is stretched over its fixed paper; for other printers the proportions are
      // kept and the image is centred inside the margins.
      submission = CupsPrintQueue::submit(printerName, sent, setup, dnp ? PageFit::stretch : PageFit::keepProportions,
                                          sheets, printJobTitle);
    }
    QMetaObject::invokeMethod(
        this,
        [this, sheets, printerName, queue, submission, completion] {
          // Released whatever the outcome. On success handlePrintJobSucceeded adds the same sheets
          // to the count within this call, so no other request sees them missing from both.
          reservedSheets_ -= sheets;
          if (!submission) {
            logLine(QStringLiteral("🖨️ Imprimante \"") + printerName + QStringLiteral("\" arrêtée : ") +
                    queue.message + QStringLiteral(". Rien n'est envoyé."));
            return completion({PrintOutcome::printerStopped, 0, queue.message});
          }
          if (!submission->accepted()) {
            logLine(QStringLiteral("❌ Impression refusée par \"") + printerName + QStringLiteral("\" : ") +
                    submission->error);
            return completion({PrintOutcome::refusedByQueue, 0, submission->error});
          }
          // Only a job the server accepted counts towards the limit; sent means accepted, not that
          // the paper has come out.
          handlePrintJobSucceeded(sheets);
          completion({PrintOutcome::sent, sheets, {}});
        },
        Qt::QueuedConnection);
  });
}

void PrintManager::handlePrintJobSucceeded(int sheets) {
  settings_.updateActiveEvent([sheets](BoothEvent& event) { event.config.currentPrintCount += sheets; });
  logLine(QStringLiteral("🖨️ Impression envoyée avec succès (X%1) !").arg(sheets));
  // Read after the update, so the total sent to the cloud includes these sheets.
  const BoothEvent& event = settings_.activeEvent();
  syncPrintCountToCloud(event.id, event.config.currentPrintCount, event.config.printLimit);
}

void PrintManager::syncPrintCountToCloud(const QString& eventID, qint64 printCount, qint64 printLimit) {
  // Sends the running total rather than the sheets just printed, so an update that was lost is
  // made good by the next one. The limit is the stored printLimit, while sendToSpooler counts
  // against effectivePrintLimit().
  const QJsonObject body{{QStringLiteral("print_count"), printCount}, {QStringLiteral("print_limit"), printLimit}};
  backend_().update(QStringLiteral("events"), body, QStringLiteral("id"), eventID);
}

// ---------------------------------------------------------------- page set-ups

std::optional<PageSetup> PrintManager::loadCustomPrintInfo(const QString& printerName, PrintFormat format,
                                                           const std::optional<QString>& customFormatID) const {
  return PageSetup::load(defaults_, printerName, format, customFormatID);
}

std::optional<QString> PrintManager::capturedPaperSizeDescription(const QString& printerName, PrintFormat format,
                                                                  const std::optional<QString>& customFormatID) const {
  const auto setup = loadCustomPrintInfo(printerName, format, customFormatID);
  if (!setup) return std::nullopt;
  return setup->paperSizeDescription();
}

// Lets the operator choose the paper in the dialog, prints a test page with that choice and keeps
// it only if the queue accepts the job. A missing printer, an empty image, a cancelled dialog or a
// refused test all report false and leave the stored set-up unchanged.
void PrintManager::captureCustomPrintInfo(const QString& printerName, PrintFormat format, const QImage& testImage,
                                          const std::optional<QString>& customFormatID,
                                          const std::function<void(bool)>& completion, const PrintDialogStep& dialog) {
  if (!CupsPrintQueue::hasPrinter(printerName) || testImage.isNull()) return completion(false);
  // The test image is taken to be at 300 dpi.
  const QSizeF paper = QSizeF(testImage.size()) / basePrintDpi * 72.0;
  const PageSetup start{printerName, paper,
                        paper.width() >= paper.height() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()};
  const std::unique_ptr<PrinterSetup> printer = CupsPrintQueue::setUp(start);
  if (!printer || !dialog(*printer)) return completion(false);

  // Read back from the dialog's printer rather than from the starting values, because both the
  // printer and the layout may have changed.
  const PageSetup chosen = PageSetup::fromLayout(printer->printerName(), printer->pageLayout());
  const PrintSubmission test =
      CupsPrintQueue::submit(chosen.printerName, testImage, chosen, PageFit::keepProportions, 1, printJobTitle);
  if (!test.accepted()) return completion(false);
  // Filed under the printer name the caller asked for, even if the dialog switched to another,
  // because that is the name loadCustomPrintInfo is later given.
  chosen.store(defaults_, printerName, format, customFormatID);
  completion(true);
}

}  // namespace lumora

#include "moc_PrintManager.cpp"
