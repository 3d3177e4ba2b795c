/*
 * Turns the active event's print configuration and the device's offsets into values a page can
 * bind to, and writes edits back. Getters compute their answers from the stored configuration on
 * each read, so a setter only has to store, refresh the preview where it matters, and emit
 * changed(). String keys coming from the page go through routeFor(), which yields a format plus an
 * optional custom id; event edits then go through updateConfig(). A page set-up capture is a small
 * state machine held in pending_: configure() fills it, confirmPageSetup() or cancelPageSetup()
 * ends it through runCapture(), and finishCapture() records the outcome.
 */
#include "admin/AdminPrinterSettingsModel.h"

#include "admin/CalibrationPage.h"
#include "admin/PrintSettingsRules.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "photo/CupsPrintQueue.h"
#include "photo/PrintOutcomeView.h"

#include <QBuffer>
#include <QPointer>

#include <cmath>

namespace lumora {

namespace {

// Row keys, not format labels: routeFor() maps them to the portrait 10x15 and the 5x15 strip,
// while targetFor() refuses them as capture targets.
const QString row10x15 = QStringLiteral("10x15");
const QString row5x15 = QStringLiteral("5x15");
// Values already stored sit under these exact strings; renaming a key would orphan them.
const QString cutOffsetKey = QStringLiteral("printerCutOffset");
const QString offsetXKey = QStringLiteral("globalPrinterOffsetX");
const QString offsetYKey = QStringLiteral("globalPrinterOffsetY");

// Compares the exact format, so a design in landscape does not count as use of the portrait one.
bool usesFormat(const EventConfig& config, PrintFormat format) {
  return std::any_of(config.designs.cbegin(), config.designs.cend(),
                     [format](const PrintDesign& design) { return design.format == format; });
}

// Yields four texts whatever the list holds: missing entries count as 0 and extras are dropped, so
// {2, 3} is shown as 2, 3, 0, 0.
QVariantList marginTexts(const QList<double>& margins) {
  QVariantList texts;
  for (int i = 0; i < 4; ++i) texts.append(marginText(i < margins.size() ? margins[i] : 0));
  return texts;
}

// Cuts the fraction instead of rounding: a scale of 0.999 gives 99, not 100.
int scalePercent(double scale) {
  const double percent = std::trunc(scale * 100);
  // Converting a double that does not fit an int is undefined behaviour, so infinities, NaN and
  // anything from 1e9 up become 0 before the cast.
  return std::isfinite(percent) && std::abs(percent) < 1e9 ? static_cast<int>(percent) : 0;
}

}  // namespace

// Both members query CUPS at each call and cache nothing; the model decides when to ask again.
PrinterSystem PrinterSystem::cups() {
  return {[] { return CupsPrintQueue::printerNames(); },
          [](const QString& printer) { return CupsPrintQueue::paperSizes(printer); }};
}

// The settings, defaults, print manager and tracker are kept as references and must outlive the
// model.
AdminPrinterSettingsModel::AdminPrinterSettingsModel(AppSettings& settings, UserDefaults& defaults,
                                                     PrintManager& printing, PrintTracker& tracker,
                                                     PrinterSystem system, QObject* parent)
    : QObject(parent),
      settings_(settings),
      defaults_(defaults),
      printing_(printing),
      tracker_(tracker),
      system_(std::move(system)) {
  // The rows, the blocks and the preview follow every change of the event,
  // whichever screen made it; only while the page is open.
  connect(&settings_, &AppSettings::activeEventChanged, this, [this] {
    // While closed, nothing is rebuilt; open() renders the preview afresh, so changes skipped here
    // are picked up then.
    if (!isOpen_) return;
    // previewSource is notified by changed(), so the new image has to be in place before the
    // signal.
    updatePreview();
    emit changed();
  });
}

void AdminPrinterSettingsModel::open() {
  isOpen_ = true;
  // The "no printer" entry comes first, so a row can be set back to having no printer even when
  // the system reports no queues.
  availablePrinters_ = QStringList{noPrinterName} + system_.printerNames();
  busy_.clear();
  feedback_.clear();
  marginMessages_.clear();
  // A capture left over from an earlier visit is dropped without running its step. configure()
  // refuses to start while pending_ is set, so keeping it would block every row.
  pending_.reset();
  pageSetupMessage_.clear();
  testFeedback_.clear();
  showNewFormatSheet_ = false;
  newFormatName_.clear();
  newFormatWidth_ = QStringLiteral("100");
  newFormatHeight_ = QStringLiteral("150");
  previewFormat_ = PrintFormat::strip5x15;
  updatePreview();
  emit printersChanged();
  emit changed();
}

// Releases only the preview. Feedback, messages and a pending capture stay until the next open()
// resets them.
void AdminPrinterSettingsModel::close() {
  isOpen_ = false;
  previewImage_ = QImage();
  previewSource_.clear();
}

// The single path for edits to the event. Callers pass lambdas that capture locals by reference,
// so the change has to run before updateActiveEvent() returns. changed() is emitted here whether
// or not the page is open.
void AdminPrinterSettingsModel::updateConfig(const std::function<void(EventConfig&)>& change) {
  settings_.updateActiveEvent([&](BoothEvent& event) { change(event.config); });
  emit changed();
}

// ---------------------------------------------------------------- brand, counter, limits

QVariantList AdminPrinterSettingsModel::printers() const {
  QVariantList options;
  for (const QString& name : availablePrinters_)
    options.append(QVariantMap{{QStringLiteral("value"), name}, {QStringLiteral("text"), printerDisplayName(name)}});
  return options;
}

QString AdminPrinterSettingsModel::brand() const { return rawValue(config().printerBrand); }
int AdminPrinterSettingsModel::printCount() const { return static_cast<int>(config().currentPrintCount); }
int AdminPrinterSettingsModel::printLimit() const { return static_cast<int>(config().printLimit); }
int AdminPrinterSettingsModel::maxPrintsPerSession() const { return static_cast<int>(config().maxPrintsPerSession); }

void AdminPrinterSettingsModel::setBrand(const QString& raw) {
  // An unknown raw value is ignored: nothing is stored and no signal goes out.
  const std::optional<PrinterBrand> brand = enumFromRawValue<PrinterBrand>(raw);
  if (!brand) return;
  updateConfig([&](EventConfig& config) { config.printerBrand = *brand; });
}

// The count lives both in the event and in the tracker, so both are cleared. changed() already
// goes out with the first step; that is enough for the page because printCount() reads only the
// event's value.
void AdminPrinterSettingsModel::resetCounter() {
  updateConfig([](EventConfig& config) { config.currentPrintCount = 0; });
  // An empty map removes the stored counts too.
  tracker_.setCounts({});
  defaults_.remove(PrintTracker::defaultsKey);
}

void AdminPrinterSettingsModel::setPrintLimit(int limit) {
  updateConfig([limit](EventConfig& config) { config.printLimit = limit; });
}

void AdminPrinterSettingsModel::setMaxPrintsPerSession(int limit) {
  updateConfig([limit](EventConfig& config) { config.maxPrintsPerSession = limit; });
}

// ---------------------------------------------------------------- printer routing

std::optional<std::pair<PrintFormat, std::optional<QString>>> AdminPrinterSettingsModel::routeFor(
    const QString& key) const {
  using Route = std::pair<PrintFormat, std::optional<QString>>;
  // The order decides: row keys first, then standard labels, then custom ids. A custom format
  // whose id equalled a label would therefore resolve to the standard format.
  if (key == row10x15) return Route{PrintFormat::portrait10x15, std::nullopt};
  if (key == row5x15) return Route{PrintFormat::strip5x15, std::nullopt};
  // The custom format's own label is no route, since without an id there is no telling which
  // custom format is meant; such a key falls through to the id lookup.
  if (const std::optional<PrintFormat> format = enumFromRawValue<PrintFormat>(key);
      format && *format != PrintFormat::custom)
    return Route{*format, std::nullopt};
  if (customFormat(key)) return Route{PrintFormat::custom, key};
  // Also reached for the id of a deleted custom format, which makes the setters ignore a late call
  // for it.
  return std::nullopt;
}

// The pointer leads into the event's own list, so use or copy what it shows before any
// updateConfig() call; an edit may move or remove the entry.
const CustomPaperFormat* AdminPrinterSettingsModel::customFormat(const QString& id) const {
  for (const CustomPaperFormat& format : config().customFormats)
    if (format.id == id) return &format;
  return nullptr;
}

// The name is stored without a look at availablePrinters_; configure() checks that the queue
// exists when a capture starts.
void AdminPrinterSettingsModel::choosePrinter(const QString& rowKey, const QString& printer) {
  const auto route = routeFor(rowKey);
  if (!route) return;
  updateConfig([&](EventConfig& config) { config.setPrinterName(printer, route->first, route->second); });
}

// `target` is the string the page hands back to configure(), and it also keys feedback_ and busy_.
// The paper description is looked up with the printer's name, so it has to be the printer chosen
// for the row now.
QVariantMap AdminPrinterSettingsModel::captureEntry(const QString& target, const QString& title,
                                                    const QString& printer, PrintFormat format,
                                                    const std::optional<QString>& customFormatID) const {
  const std::optional<QString> paper = printing_.capturedPaperSizeDescription(printer, format, customFormatID);
  return {{QStringLiteral("target"), target},
          {QStringLiteral("title"), title},
          {QStringLiteral("configured"), paper ? Lumora::tr("Configurée (%1)").arg(*paper) : QString()},
          {QStringLiteral("feedback"), feedback_.value(target)},
          {QStringLiteral("busy"), busy_.contains(target)}};
}

QVariantList AdminPrinterSettingsModel::printerRows() const {
  const EventConfig& c = config();
  const QString configureTitle = Lumora::tr("Configurer l'imprimante");
  QVariantList rows;
  struct Fixed {
    QString key;
    QString title;
    PrintFormat format;
    PrintFormat landscape;
  };
  for (const Fixed& fixed :
       {Fixed{row10x15, Lumora::tr("Imprimante Principale (10x15)"), PrintFormat::portrait10x15,
              PrintFormat::landscape10x15},
        Fixed{row5x15, Lumora::tr("Imprimante Secondaire (Bandelettes 5x15)"), PrintFormat::strip5x15,
              PrintFormat::landscape5x15}}) {
    const QString printer = c.printerName(fixed.format);
    // The target is the format's label rather than the row key, because one row can hold two
    // captures, portrait and landscape, and configure() has to tell them apart.
    QVariantList captures{captureEntry(rawValue(fixed.format), configureTitle, printer, fixed.format, std::nullopt)};
    // Landscape jobs look their set-up up under their own format.
    if (usesFormat(c, fixed.landscape))
      captures.append(captureEntry(rawValue(fixed.landscape),
                                   configureTitle + QStringLiteral(" (") + localized(rawValue(fixed.landscape)) + u')',
                                   printer, fixed.landscape, std::nullopt));
    // The two fixed rows show their controls only for the "other" brand with a printer chosen; the
    // rows added below need just a printer.
    rows.append(QVariantMap{
        {QStringLiteral("key"), fixed.key},
        {QStringLiteral("title"), fixed.title},
        {QStringLiteral("printer"), printer},
        {QStringLiteral("showsControls"), c.printerBrand == PrinterBrand::other && printer != noPrinterName},
        {QStringLiteral("captures"), captures}});
  }
  for (const PrintFormat format : usedGeneralizedFormats(c.designs)) {
    const QString printer = c.printerName(format);
    rows.append(QVariantMap{
        {QStringLiteral("key"), rawValue(format)},
        {QStringLiteral("title"), localized(rawValue(format))},
        {QStringLiteral("printer"), printer},
        {QStringLiteral("showsControls"), printer != noPrinterName},
        {QStringLiteral("captures"),
         QVariantList{captureEntry(rawValue(format), configureTitle, printer, format, std::nullopt)}}});
  }
  return rows;
}

QVariantList AdminPrinterSettingsModel::customRows() const {
  const EventConfig& c = config();
  QVariantList rows;
  for (const CustomPaperFormat& format : c.customFormats) {
    const QString printer = c.printerName(PrintFormat::custom, format.id);
    // Starting from the adjustment entry puts scale, margins and message in the same map. The
    // format's id serves as row key, block key and capture target alike.
    QVariantMap row = adjustmentEntry(format.id, customFormatHeader(format), PrintFormat::custom, format.id);
    row.insert(QStringLiteral("header"), customFormatHeader(format));
    row.insert(QStringLiteral("printer"), printer);
    row.insert(QStringLiteral("problem"), customPaperProblem(format.widthMM, format.heightMM));
    row.insert(QStringLiteral("showsControls"), printer != noPrinterName);
    row.insert(QStringLiteral("captures"),
               QVariantList{captureEntry(format.id, Lumora::tr("Configurer l'imprimante"), printer,
                                         PrintFormat::custom, format.id)});
    rows.append(row);
  }
  return rows;
}

// ---------------------------------------------------------------- page set-up capture

std::optional<AdminPrinterSettingsModel::Target> AdminPrinterSettingsModel::targetFor(const QString& target) const {
  const auto route = routeFor(target);
  // A row key names a row, not one exact format, so it cannot be captured.
  if (!route || target == row10x15 || target == row5x15) return std::nullopt;
  return Target{route->first, route->second, config().printerName(route->first, route->second)};
}

void AdminPrinterSettingsModel::configure(const QString& target) {
  // pending_ has room for one capture, so a second request is ignored until the first has ended,
  // even for another row.
  if (pending_ || busy_.contains(target)) return;
  const std::optional<Target> found = targetFor(target);
  if (!found || found->printer == noPrinterName) return;
  std::optional<QSizeF> override;
  if (found->customFormatID) {
    // Not null here: routeFor() has just found this id and the configuration has not changed
    // since.
    const CustomPaperFormat* custom = customFormat(*found->customFormatID);
    const QString problem = customPaperProblem(custom->widthMM, custom->heightMM);
    if (!problem.isEmpty()) {
      logLine(QStringLiteral("⚠️ Format personnalisé hors limites : ") + custom->name);
      return;
    }
    override = QSizeF(pixelsAt300Dpi(custom->widthMM), pixelsAt300Dpi(custom->heightMM));
  }
  // The refusals up to this point leave no trace: busy_ and pending_ are set only once there is a
  // test page to print.
  const std::optional<QImage> testImage = generateCalibrationGabarit(found->format, override);
  if (!testImage) return;
  busy_.insert(target);
  // The printer and format are copied, so a change of the event while the sheet is open does not
  // redirect the capture.
  pending_ = PendingCapture{target, found->format, found->customFormatID, found->printer, *testImage, {}, false};
  pageSetupMessage_.clear();
  // Even without a sheet the refusal goes through runCapture(), which clears pending_ and busy_
  // and leaves feedback on the row.
  if (!CupsPrintQueue::hasPrinter(found->printer)) {
    // The print path refuses an unknown queue before any dialog.
    runCapture([](PrinterSetup&) { return false; });
    return;
  }
  // The papers must be in place before pageSetupChanged(), which makes the page read
  // paperOptions().
  pending_->papers = system_.paperSizes(found->printer);
  pending_->sheetShown = true;
  // Two signals are needed: the paper list and orientation listen to this one, the sheet's
  // visibility and printer name to changed().
  emit pageSetupChanged();
  emit changed();
}

// Preselects the paper nearest to the test page. Each option's value is its index in
// pending_->papers, which confirmPageSetup() expects back.
QVariantList AdminPrinterSettingsModel::paperOptions() const {
  QVariantList options;
  if (!pending_) return options;
  // Pixels at 300 dpi back to millimetres: 1200 x 1800 px gives 101.6 x 152.4 mm.
  const QSizeF wanted = QSizeF(pending_->testImage.size()) / 300.0 * 25.4;
  const double shortWanted = std::min(wanted.width(), wanted.height());
  const double longWanted = std::max(wanted.width(), wanted.height());
  int closest = -1;
  double closestDistance = 0;
  for (int i = 0; i < pending_->papers.size(); ++i) {
    const QSizeF mm = pending_->papers[i].size(QPageSize::Millimeter);
    // Short side is compared with short side and long with long, so orientation does not matter.
    // For a wanted 101.6 x 152.4 mm, a 100 x 150 paper is 1.6 + 2.4 = 4 away and an 89 x 127 one
    // 12.6 + 25.4 = 38.
    const double distance = std::abs(std::min(mm.width(), mm.height()) - shortWanted) +
                            std::abs(std::max(mm.width(), mm.height()) - longWanted);
    // The strict comparison keeps the earlier paper on a tie.
    if (closest < 0 || distance < closestDistance) {
      closest = i;
      closestDistance = distance;
    }
  }
  for (int i = 0; i < pending_->papers.size(); ++i)
    options.append(QVariantMap{{QStringLiteral("value"), QString::number(i)},
                               {QStringLiteral("text"), pending_->papers[i].name()},
                               {QStringLiteral("selected"), i == closest}});
  return options;
}

bool AdminPrinterSettingsModel::pageSetupLandscape() const {
  // A square page counts as landscape; without a pending capture the answer is false.
  return pending_ && pending_->testImage.width() >= pending_->testImage.height();
}

// A refused choice leaves pending_ untouched and the sheet open with a message, so the user can
// correct it and confirm again.
void AdminPrinterSettingsModel::confirmPageSetup(int paperIndex, bool landscape, const QStringList& margins) {
  // runCapture() hides the sheet before pending_ is cleared, so a second confirmation arriving in
  // between is dropped here.
  if (!pending_ || !pending_->sheetShown) return;
  if (paperIndex < 0 || paperIndex >= pending_->papers.size()) {
    pageSetupMessage_ = Lumora::tr("Choisissez un papier.");
    emit changed();
    return;
  }
  const QPageSize paper = pending_->papers[paperIndex];
  QList<double> mm;
  for (const QString& text : margins) {
    const std::optional<double> value = parsedNumber(text.trimmed());
    // Stopping at the first bad text leaves fewer than four values, which the size check below
    // turns into a refusal.
    if (!value || !std::isfinite(*value) || *value < 0) break;
    mm.append(*value);
  }
  QSizeF paperMM = paper.size(QPageSize::Millimeter);
  // Margins apply to the page as turned: a 100 x 150 mm paper in landscape is 150 wide and 100
  // high, so top plus bottom must stay under 100.
  if (landscape) paperMM.transpose();
  // The size test has to come first, as it guards the indexing after it. A sum equal to the
  // paper's side is refused too, since nothing would be left to print on.
  if (mm.size() != 4 || mm[0] + mm[1] >= paperMM.height() || mm[2] + mm[3] >= paperMM.width()) {
    pageSetupMessage_ = Lumora::tr("Marges refusées : des millimètres positifs ou nuls qui laissent de la place sur le papier.");
    emit changed();
    return;
  }
  // QMarginsF takes left, top, right, bottom while the sheet gives top, bottom, left, right: 1, 2,
  // 3, 4 becomes (3, 1, 4, 2). The paper itself is passed unturned, as QPageLayout applies the
  // orientation.
  const QPageLayout layout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(mm[2], mm[0], mm[3], mm[1]), QPageLayout::Millimeter);
  runCapture([layout](PrinterSetup& printer) { return printer.setPageLayout(layout); });
}

void AdminPrinterSettingsModel::cancelPageSetup() {
  if (!pending_) return;
  // Cancelling runs the same path with a step that declines, so state and feedback are settled in
  // one place.
  runCapture([](PrinterSetup&) { return false; });
}

// Needs pending_ to be set. `step` stands in for the print dialog: it sets up the printer, and
// returning false declines the job.
void AdminPrinterSettingsModel::runCapture(const PrintManager::PrintDialogStep& step) {
  // A copy, because handlers of the signals below may call open(), which resets pending_.
  const PendingCapture capture = *pending_;
  // The sheet closes before the capture starts, but pending_ stays set meanwhile so configure()
  // cannot start another.
  pending_->sheetShown = false;
  emit changed();
  bool ok = false;
  // The callback writes to a local variable, so it must run before captureCustomPrintInfo()
  // returns. If it is not called at all, `ok` stays false and the row reports a failure.
  printing_.captureCustomPrintInfo(capture.printer, capture.format, capture.testImage, capture.customFormatID,
                                   [&ok](bool result) { ok = result; }, step);
  // Cleared before the signals, so the page reads an empty paper list and a new capture may start.
  pending_.reset();
  emit pageSetupChanged();
  finishCapture(capture.target, ok);
}

// The feedback stays on the row until another capture of the same target ends or the page is
// opened again.
void AdminPrinterSettingsModel::finishCapture(const QString& target, bool ok) {
  busy_.remove(target);
  feedback_.insert(target, ok ? Lumora::tr("Configuration enregistrée ✓") : Lumora::tr("Annulé ou échec"));
  emit changed();
}

// ---------------------------------------------------------------- adjustments and offsets

QVariantMap AdminPrinterSettingsModel::adjustmentEntry(const QString& key, const QString& title, PrintFormat format,
                                                       const std::optional<QString>& customFormatID) const {
  const double scale = config().scale(format, customFormatID);
  return {{QStringLiteral("key"), key},
          {QStringLiteral("title"), title},
          {QStringLiteral("scale"), scale},
          {QStringLiteral("scalePercent"), scalePercent(scale)},
          {QStringLiteral("margins"), marginTexts(config().margins(format, customFormatID))},
          {QStringLiteral("marginMessage"), marginMessages_.value(key)}};
}

QVariantList AdminPrinterSettingsModel::adjustmentBlocks() const {
  QVariantList blocks{adjustmentEntry(row10x15, Lumora::tr("Format 10x15"), PrintFormat::portrait10x15, std::nullopt),
                      adjustmentEntry(row5x15, Lumora::tr("Format Bandelette 5x15"), PrintFormat::strip5x15,
                                      std::nullopt)};
  for (const PrintFormat format : usedGeneralizedFormats(config().designs))
    blocks.append(adjustmentEntry(rawValue(format), localized(rawValue(format)), format, std::nullopt));
  return blocks;
}

void AdminPrinterSettingsModel::setScale(const QString& blockKey, double scale) {
  const auto route = routeFor(blockKey);
  // Infinities and NaN are dropped before they can reach the stored settings; other values pass on
  // as given.
  if (!route || !std::isfinite(scale)) return;
  updateConfig([&](EventConfig& config) { config.setScale(scale, route->first, route->second); });
}

void AdminPrinterSettingsModel::setMargin(const QString& blockKey, int index, const QString& text) {
  const auto route = routeFor(blockKey);
  if (!route) return;
  const CustomPaperFormat* custom = route->second ? customFormat(*route->second) : nullptr;
  // The edit is judged on a copy of the margins, against the paper's shorter side; only a custom
  // format needs its own record to know that side.
  const MarginEdit edit =
      editedMargins(config().margins(route->first, route->second), index, text,
                    shorterSideMM(route->first, custom ? std::optional(*custom) : std::nullopt));
  // A refused edit leaves the stored margins as they were. The message is kept per block, and
  // changed() makes the page show it.
  if (!edit.margins) {
    marginMessages_.insert(blockKey, edit.message);
    emit changed();
    return;
  }
  // Removed before updateConfig(), whose changed() then shows the new margins without the old
  // message.
  marginMessages_.remove(blockKey);
  updateConfig([&](EventConfig& config) { config.setMargins(*edit.margins, route->first, route->second); });
}

double AdminPrinterSettingsModel::cutOffset() const { return defaults_.doubleValue(cutOffsetKey); }
double AdminPrinterSettingsModel::offsetX() const { return defaults_.doubleValue(offsetXKey); }
double AdminPrinterSettingsModel::offsetY() const { return defaults_.doubleValue(offsetYKey); }

// Offsets bypass the event, so this setter cannot count on activeEventChanged and has to refresh
// the preview and notify by itself. The value is stored first so that the rebuild comes after it;
// the two setters below follow the same order.
void AdminPrinterSettingsModel::setCutOffset(double mm) {
  defaults_.setValue(cutOffsetKey, mm);
  updatePreview();
  emit changed();
}

void AdminPrinterSettingsModel::setOffsetX(double mm) {
  defaults_.setValue(offsetXKey, mm);
  updatePreview();
  emit changed();
}

void AdminPrinterSettingsModel::setOffsetY(double mm) {
  defaults_.setValue(offsetYKey, mm);
  updatePreview();
  emit changed();
}

void AdminPrinterSettingsModel::setPreviewFormat(int choice) {
  // Any choice other than 0 means the 10x15 page. testPrint() numbers its choices the other way
  // round.
  previewFormat_ = choice == 0 ? PrintFormat::strip5x15 : PrintFormat::portrait10x15;
  updatePreview();
  emit changed();
}

// Emits nothing itself, so each caller follows it with changed(). It runs a sample through the
// same PrintManager preparation and job settings as a print-ready page, rather than drawing an
// imitation.
void AdminPrinterSettingsModel::updatePreview() {
  const std::optional<QImage> page = PrintManager::preparePrintReadyImage(
      previewSample(previewFormat_), previewFormat_, printing_.jobSettings(previewFormat_, std::nullopt),
      std::nullopt);
  // A failed preparation becomes a null image and an empty source, so no outdated preview stays on
  // screen.
  previewImage_ = page.value_or(QImage());
  previewSource_.clear();
  if (previewImage_.isNull()) return;
  // The card shows it 350 points high: a smaller copy is enough to look at.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // 700 is twice the displayed height; a 1200 x 1800 page shrinks to about 467 x 700.
  // previewImage_ keeps its full size.
  previewImage_.scaledToHeight(700, Qt::SmoothTransformation).save(&buffer, "PNG");
  // A data URL lets a plain string property carry the picture, with no file to write or delete.
  previewSource_ = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// ---------------------------------------------------------------- test prints

bool AdminPrinterSettingsModel::canTest10x15() const { return config().printer10x15 != noPrinterName; }
bool AdminPrinterSettingsModel::canTest5x15() const { return config().printer5x15 != noPrinterName; }

void AdminPrinterSettingsModel::testPrint(int choice) {
  // Here 0 is the 10x15 page, the reverse of setPreviewFormat().
  const PrintFormat format = choice == 0 ? PrintFormat::portrait10x15 : PrintFormat::strip5x15;
  logLine(QStringLiteral("🖨️ Génération du gabarit de calibration..."));
  const std::optional<QImage> page = generateCalibrationGabarit(format, std::nullopt);
  if (!page) return;
  // The previous result is cleared before the job is handed over, so the callback's text cannot be
  // wiped by this step however soon it arrives.
  testFeedback_.clear();
  emit changed();
  // The result may come after the model is gone, so the callback holds a QPointer and returns if
  // it is null; the format is captured by value.
  printing_.executeSilentPrint(*page, format, 1, std::nullopt,
                               [self = QPointer(this), format](const PrintResult& result) {
                                 if (!self) return;
                                 const PrintOutcomeView view = PrintOutcomeView::of(result, 1, copiesPerSheet(format));
                                 self->testFeedback_ = view.detail.isEmpty()
                                                           ? view.headline
                                                           : view.headline + QStringLiteral(" — ") + view.detail;
                                 emit self->changed();
                               });
}

// ---------------------------------------------------------------- custom formats

void AdminPrinterSettingsModel::openNewFormatSheet() {
  // The fields are left as they are, so text typed before a cancel is still there until open()
  // resets it.
  showNewFormatSheet_ = true;
  emit changed();
}

void AdminPrinterSettingsModel::setNewFormatName(const QString& text) {
  newFormatName_ = text;
  emit changed();
}

void AdminPrinterSettingsModel::setNewFormatWidth(const QString& text) {
  newFormatWidth_ = text;
  emit changed();
}

void AdminPrinterSettingsModel::setNewFormatHeight(const QString& text) {
  newFormatHeight_ = text;
  emit changed();
}

// Evaluated anew on each changed(), which is why the three field setters emit it. Both texts have
// to parse before the size rules are consulted.
QString AdminPrinterSettingsModel::newFormatProblem() const {
  const std::optional<double> width = parsedNumber(newFormatWidth_);
  const std::optional<double> height = parsedNumber(newFormatHeight_);
  if (!width || !height) return Lumora::tr("Entrez la largeur et la hauteur en millimètres.");
  return customPaperProblem(*width, *height);
}

void AdminPrinterSettingsModel::cancelNewFormat() {
  showNewFormatSheet_ = false;
  emit changed();
}

void AdminPrinterSettingsModel::createCustomFormat() {
  // Repeats the page's own check, and also guarantees that both texts parse, so the dereferences
  // below have a value.
  if (!newFormatProblem().isEmpty()) return;
  const double width = *parsedNumber(newFormatWidth_);
  const double height = *parsedNumber(newFormatHeight_);
  QString name = newFormatName_;
  while (!name.isEmpty() && (name.front() == u' ' || name.front() == u'\t')) name.remove(0, 1);
  while (!name.isEmpty() && (name.back() == u' ' || name.back() == u'\t')) name.chop(1);
  // A name of nothing but spaces and tabs counts as empty and is replaced by one built from the
  // two sides.
  if (name.isEmpty())
    name = QStringLiteral("Format ") + wholeMillimetres(width) + u'×' + wholeMillimetres(height) +
           QStringLiteral("mm");
  const CustomPaperFormat format = CustomPaperFormat::create(name, width, height);
  // The form is reset before updateConfig(), so its single changed() shows the new row and the
  // closed sheet together. Width and height keep their text.
  newFormatName_.clear();
  showNewFormatSheet_ = false;
  updateConfig([&](EventConfig& config) { config.customFormats.append(format); });
}

// The settings stored under the id go along with the format, otherwise they would stay in the
// event with nothing referring to them. An unknown id removes nothing.
void AdminPrinterSettingsModel::deleteCustomFormat(const QString& id) {
  updateConfig([&](EventConfig& config) {
    config.customFormats.removeIf([&](const CustomPaperFormat& format) { return format.id == id; });
    config.customFormatSettings.erase(id);
  });
}

}  // namespace lumora

#include "moc_AdminPrinterSettingsModel.cpp"
