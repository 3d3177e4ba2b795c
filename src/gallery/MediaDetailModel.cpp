/*
 * Drives the detail screen of one file: show resets the state for a path, and the getters work out
 * the offered actions from the settings, the sharing state and the print counts. A reprint runs
 * from tapPrint through openPrintPopup and confirmPrint to printAnswered, which the print callback
 * reaches later. Limits and counts are kept in sheets, while the popup's wanted number is in
 * copies, a multiple of the sheet's step once the popup is open. popupGeneration_ ties answers and
 * delayed closes to the popup they belong to, and printsInFlight_ holds the files still waiting
 * for an answer.
 */
#include "gallery/MediaDetailModel.h"

#include "cloud/CloudSyncManager.h"
#include "core/Localization.h"
#include "photo/PrintTracker.h"
#include "photo/QRCode.h"
#include "settings/AppSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lumora {

namespace {

qint64 effective(qint64 limit) { return limit == 0 ? MediaDetailModel::noLimit : limit; }

// The auto transform applies the orientation stored in the file, so the size has the sides as the
// guest sees them. An unreadable file gives a null image.
QImage readPicture(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  return reader.read();
}

// The short side counts as at least 1, so an empty size gives 0 instead of a division by zero.
double longOverShort(QSizeF size) {
  return std::max(size.width(), size.height()) / std::max(std::min(size.width(), size.height()), 1.0);
}

}  // namespace

MediaDetailModel::MediaDetailModel(AppSettings& settings, CloudSyncManager& cloud, PrintTracker& tracker,
                                   Scheduler& scheduler, Reprint reprint, bool airDropAvailable,
                                   std::function<bool()> hasAccount, QObject* parent)
    : QObject(parent),
      settings_(settings),
      cloud_(cloud),
      sharing_(cloud, std::move(hasAccount)),
      tracker_(tracker),
      scheduler_(scheduler),
      reprint_(std::move(reprint)),
      airDropAvailable_(airDropAvailable) {
  // Links and connectivity switch the QR panel by themselves; quotas follow the live counts.
  connect(&sharing_, &MediaSharing::changed, this, &MediaDetailModel::stateChanged);
  connect(&settings_, &AppSettings::activeEventChanged, this, &MediaDetailModel::stateChanged);
  connect(&tracker_, &PrintTracker::countsChanged, this, &MediaDetailModel::stateChanged);
}

MediaDetailModel::~MediaDetailModel() { stopIdleTimer(); }

PrintFormat MediaDetailModel::inferFormat(QSizeF size) {
  const bool landscape = size.width() > size.height();
  const double ratio = longOverShort(size);
  PrintFormat best = PrintFormat::portrait10x15;
  double bestDifference = std::numeric_limits<double>::infinity();
  for (const auto& [format, name] : EnumTable<PrintFormat>::entries) {
    if (format == PrintFormat::custom) continue;
    const QSizeF page = sizeInPixels(format, PrintResolution::standard300);
    if ((page.width() > page.height()) != landscape) continue;
    const double difference = std::abs(longOverShort(page) - ratio);
    if (difference < bestDifference) {
      best = format;
      bestDifference = difference;
    }
  }
  return best;
}

// For example "/e/a/Digital_x.jpg" gives "/e/3_Impressions_Pretes/PrintReady_x.jpg". The path is
// only built; the caller checks that the file exists.
QString MediaDetailModel::twinPath(const QString& mediaPath) {
  const QFileInfo file(mediaPath);
  const QString eventFolder = file.dir().absoluteFilePath(QStringLiteral(".."));
  const QString id = file.completeBaseName().remove(QStringLiteral("Digital_"));
  return QDir::cleanPath(eventFolder + QStringLiteral("/3_Impressions_Pretes/PrintReady_") + id +
                         QStringLiteral(".jpg"));
}

// The tighter of the two remainders, in sheets, times the copies on a sheet. With 3 sheets left
// for the event, 4 left for the file and 2 copies a sheet, maximumCopies is 6. It drops to 0 or
// below once a limit is used up.
MediaDetailModel::Quotas MediaDetailModel::quotas() const {
  const EventConfig& config = settings_.activeEvent().config;
  Quotas q;
  q.step = copiesPerSheet(currentPrintFormat_);
  const qint64 eventRemainder = effective(config.printLimit) - config.currentPrintCount;
  q.fileLimit = effective(config.maxPrintsPerSession);
  q.printedFromFile = tracker_.getCount(url_);
  q.maximumCopies = std::min(eventRemainder, q.fileLimit - q.printedFromFile) * q.step;
  return q;
}

bool MediaDetailModel::showsPrint() const {
  const EventConfig& config = settings_.activeEvent().config;
  return isPhoto() && !url_.isEmpty() && (config.isAutoPrintEnabled || config.enableManualPrint);
}

// Asks for one free sheet in both quotas. It needs no print format, so it can answer before the
// popup has read the picture.
bool MediaDetailModel::printAllowed() const {
  const EventConfig& config = settings_.activeEvent().config;
  return effective(config.printLimit) - config.currentPrintCount >= 1 &&
         effective(config.maxPrintsPerSession) - tracker_.getCount(url_) >= 1;
}

QString MediaDetailModel::printTitle() const {
  return printAllowed() ? Lumora::tr("Imprimer") : Lumora::tr("Limite");
}

bool MediaDetailModel::showsAirDrop() const {
  return airDropAvailable_ && settings_.activeEvent().config.enableAirdrop;
}

bool MediaDetailModel::showsQRCode() const {
  return settings_.activeEvent().config.enableQRCode && sharing_.isOffered();
}

// A null image stands both for a file without a link and for a link that could not be turned into
// a code.
QImage MediaDetailModel::qrImage() const {
  const QString link = sharing_.linkOf(url_);
  if (link.isEmpty()) return {};
  return generateQRCode(link).value_or(QImage());
}

QString MediaDetailModel::qrPanel() const { return MediaSharing::rawValue(sharing_.stateOf(url_)); }

// At least one full sheet must remain: at 2 copies a sheet, 4 may go down to 2, but 2 may not go
// to 0.
bool MediaDetailModel::canDecrease() const {
  return printCopiesWanted_ - copiesPerSheet(currentPrintFormat_) >= copiesPerSheet(currentPrintFormat_);
}

bool MediaDetailModel::canIncrease() const {
  const Quotas q = quotas();
  return q.maximumCopies >= printCopiesWanted_ + q.step;
}

bool MediaDetailModel::printButtonEnabled() const {
  const Quotas q = quotas();
  return q.printedFromFile < q.fileLimit && !printsInFlight_.contains(url_);
}

// The used-up file is tested first because it makes canIncrease false as well, and the session
// message would hide it.
QString MediaDetailModel::noticeText() const {
  const Quotas q = quotas();
  if (q.printedFromFile >= q.fileLimit) return Lumora::tr("⚠️ Limite d'impression atteinte pour cette photo.");
  if (!canIncrease()) return Lumora::tr("ℹ️ Vous avez atteint la limite maximale pour cette session.");
  if (q.step == 2) return Lumora::tr("Les bandelettes sont imprimées par paires (2, 4, 6...).");
  return Lumora::tr("Format 10x15 standard.");
}

// Follows the order of noticeText, so that the tone fits the message shown with it.
QString MediaDetailModel::noticeTone() const {
  const Quotas q = quotas();
  if (q.printedFromFile >= q.fileLimit) return QStringLiteral("error");
  if (!canIncrease() || q.step == 2) return QStringLiteral("warning");
  return QStringLiteral("plain");
}

void MediaDetailModel::show(const QString& path) {
  url_ = path;
  const QString extension = QFileInfo(path).suffix().toLower();
  isGif_ = extension == u"gif";
  isVideo_ = extension == u"mp4";
  showQRCode_ = false;
  showPrintPopup_ = false;
  showPrintConfirmation_ = false;
  printCopiesWanted_ = 1;
  lastPrintCopiesConfirmed_ = 0;
  currentPrintFormat_ = PrintFormat::portrait10x15;
  // An answer still due for the previous file now finds another generation and leaves this
  // screen's popup alone. printsInFlight_ is kept, since those jobs go on.
  ++popupGeneration_;
  emit mediaChanged();
  // Comes last because its stateChanged also refreshes the popup and quota properties, which
  // mediaChanged does not announce.
  resetIdleTimer();
}

void MediaDetailModel::hidden() { stopIdleTimer(); }

void MediaDetailModel::resetIdleTimer() {
  stopIdleTimer();
  idleTimeRemaining_ = timeoutDuration;
  showTimeoutWarning_ = false;
  idleTimer_ = scheduler_.every(std::chrono::seconds(1), [this] { tick(); });
  emit stateChanged();
}

// The warning comes up at 10 and the screen closes at 0; closeDetail also cancels the repeating
// task.
void MediaDetailModel::tick() {
  --idleTimeRemaining_;
  if (idleTimeRemaining_ == warningAt) showTimeoutWarning_ = true;
  emit stateChanged();
  if (idleTimeRemaining_ <= 0) closeDetail();
}

void MediaDetailModel::stopIdleTimer() {
  if (idleTimer_ == 0) return;
  scheduler_.cancel(idleTimer_);
  idleTimer_ = 0;
}

void MediaDetailModel::closeDetail() {
  stopIdleTimer();
  ++popupGeneration_;
  emit closed();
}

void MediaDetailModel::tapPrint() {
  resetIdleTimer();
  if (showsPrint() && printAllowed()) openPrintPopup();
}

void MediaDetailModel::openQRCode() {
  resetIdleTimer();
  showQRCode_ = true;
  emit stateChanged();
}

void MediaDetailModel::closeQRCode() {
  resetIdleTimer();
  showQRCode_ = false;
  emit stateChanged();
}

// The picture is read for its size, which decides the format and so the step. The popup starts at
// one sheet's worth of copies and stays closed when the file cannot be read.
void MediaDetailModel::openPrintPopup() {
  const QImage picture = readPicture(url_);
  if (picture.isNull()) return;
  currentPrintFormat_ = inferFormat(picture.size());
  printCopiesWanted_ = copiesPerSheet(currentPrintFormat_);
  showPrintPopup_ = true;
  ++popupGeneration_;
  emit stateChanged();
}

// Keeps the bounds of canIncrease and canDecrease: with a step of 2 and a maximum of 6, the number
// goes 2, 4, 6 and stays there.
void MediaDetailModel::adjustPrintCopies(bool increase) {
  resetIdleTimer();
  const Quotas q = quotas();
  if (increase && printCopiesWanted_ + q.step <= q.maximumCopies) printCopiesWanted_ += q.step;
  if (!increase && printCopiesWanted_ - q.step >= q.step) printCopiesWanted_ -= q.step;
  emit stateChanged();
}

void MediaDetailModel::confirmPrint() {
  resetIdleTimer();
  if (!showPrintPopup_ || !printButtonEnabled()) return;
  // The file's remainder may have shrunk since the copies were chosen.
  const Quotas q = quotas();
  const qint64 copies = printCopiesWanted_;
  // 6 copies at 2 a sheet ask for 3 sheets; with 2 left for the file, 2 are sent.
  const qint64 sheets = std::min(copies / q.step, q.fileLimit - q.printedFromFile);
  if (sheets < 1) return;
  // The answer may come after the guest has moved on, so the generation, path and copies are
  // captured by value.
  const qint64 generation = popupGeneration_;
  const QString path = url_;
  const auto done = [this, generation, path, copies](const PrintResult& result) {
    printAnswered(generation, path, copies, result);
  };
  const QString twin = twinPath(path);
  if (QFileInfo::exists(twin)) {
    // Marked before the call: an answer given during the call would otherwise find no mark to
    // remove, and the file would stay blocked.
    printsInFlight_.insert(path);
    emit stateChanged();
    reprint_.file(twin, currentPrintFormat_, int(sheets), done);
    return;
  }
  const QImage picture = readPicture(path);
  // Leaves before the file is marked, so an unreadable picture does not block its button.
  if (picture.isNull()) return;
  printsInFlight_.insert(path);
  emit stateChanged();
  reprint_.image(picture, currentPrintFormat_, int(sheets), done);
}

void MediaDetailModel::printAnswered(qint64 generation, const QString& path, qint64 copies, const PrintResult& result) {
  // The sheets count for the file that was printed, even when the guest has
  // moved on to another one.
  printsInFlight_.remove(path);
  // Adds the sheets the result reports, not the number asked for, and nothing when the job was not
  // sent.
  if (result.sent()) tracker_.addCount(path, result.sheets);
  if (generation != popupGeneration_ || !showPrintPopup_) {
    emit stateChanged();
    return;
  }
  // The generation is unchanged here, so currentPrintFormat_ is still the format this job was
  // printed in.
  lastPrintView_ = PrintOutcomeView::of(result, int(copies), copiesPerSheet(currentPrintFormat_));
  lastPrintCopiesConfirmed_ = lastPrintView_.copies;
  showPrintConfirmation_ = true;
  emit stateChanged();
  // If the popup is closed and opened again within the 4 seconds, the generation has moved on by
  // two and this close leaves the new popup open.
  scheduler_.after(std::chrono::seconds(4), [this, generation] {
    if (generation != popupGeneration_) return;
    showPrintPopup_ = false;
    showPrintConfirmation_ = false;
    emit stateChanged();
  });
}

void MediaDetailModel::closePrintPopup() {
  resetIdleTimer();
  showPrintPopup_ = false;
  showPrintConfirmation_ = false;
  // A reprint still running is counted when it answers, but its confirmation no longer appears.
  ++popupGeneration_;
  emit stateChanged();
}

}  // namespace lumora

#include "moc_MediaDetailModel.cpp"
