/*
 * Gathers the state of the booth's computer, cameras, printers and services for a diagnostic
 * section, and runs test shots, test prints and the shutdown setting from it. open() starts a
 * visit with a fresh system monitor and cleared results; close() ends it and drops the monitor.
 * Tests that answer later carry the number of the visit that started them, and their message is
 * shown only if that visit is still the current one. Signals from the settings, the cloud, the
 * account and the cameras are regrouped into a few signals of this model.
 */
#include "admin/AdminSystemDiagnosticSettingsModel.h"

#include "cloud/AuthManager.h"
#include "core/Localization.h"
#include "photo/PrintManager.h"
#include "photo/PrintOutcomeView.h"
#include "settings/HardwareControllerKeys.h"
#include "settings/PrintFormat.h"
#include "settings/PrintFormatSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPointer>
#include <QStorageInfo>

namespace lumora {

namespace {

// Ties a row's key to its icon, its print format and the setting that holds its printer. The key
// is also the row's title and the argument testPrint() takes.
struct PrinterRow {
  const char* key;
  const char* icon;
  PrintFormat format;
  QString EventConfig::*printer;
};

// printerRows() and testPrint() both work from this table, so a new entry reaches both. printed()
// tells the strip by the key "5x15" and words any other key as 10x15, so it has to follow a change
// here.
const PrinterRow printerTable[] = {
    {"10x15", "printer.fill", PrintFormat::portrait10x15, &EventConfig::printer10x15},
    {"5x15", "scissors", PrintFormat::strip5x15, &EventConfig::printer5x15},
};

// The pointer leads into the static table and stays valid; an unknown key gives null.
const PrinterRow* printerRow(const QString& key) {
  for (const PrinterRow& row : printerTable)
    if (key == QLatin1String(row.key)) return &row;
  return nullptr;
}

// The shutdown time is stored as an instant, so the hour and minute shown depend on the computer's
// time zone.
QTime localTime(const Instant& instant) { return instant.toDateTime().toLocalTime().time(); }

}  // namespace

AdminSystemDiagnosticSettingsModel::AdminSystemDiagnosticSettingsModel(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)), freeDiskSpace_(Lumora::tr("Calcul...")) {
  // An event change raises both signals, because the camera's state depends on the event's
  // photoSource as well as on the devices.
  connect(&c_.settings, &AppSettings::activeEventChanged, this, [this] {
    emit configChanged();
    emit servicesChanged();
  });
  connect(&c_.defaults.notifier(), &UserDefaultsNotifier::valueChanged, this, [this](const QString& key) {
    // The notifier reports other keys too; only this one decides whether the controller cards are
    // shown.
    if (key == enableArduinoPowerKey) emit controllerChanged();
  });
  connect(&c_.cloud, &CloudSyncManager::isOnlineChanged, this, &AdminSystemDiagnosticSettingsModel::servicesChanged);
  connect(&c_.cloud, &CloudSyncManager::waitsForSignInChanged, this,
          &AdminSystemDiagnosticSettingsModel::servicesChanged);
  // The account manager is optional, and connecting to a null sender would fail.
  if (c_.auth)
    connect(c_.auth, &AuthManager::currentUserChanged, this, &AdminSystemDiagnosticSettingsModel::servicesChanged);
  connect(&c_.canon, &CanonCameraManager::cameraConnectedChanged, this,
          &AdminSystemDiagnosticSettingsModel::servicesChanged);
  connect(&c_.sony, &SonyCameraManager::cameraConnectedChanged, this,
          &AdminSystemDiagnosticSettingsModel::servicesChanged);
  connect(&c_.webcam, &LiveViewManager::isSessionRunningChanged, this,
          &AdminSystemDiagnosticSettingsModel::servicesChanged);
}

AdminSystemDiagnosticSettingsModel::~AdminSystemDiagnosticSettingsModel() = default;

bool AdminSystemDiagnosticSettingsModel::cloudWithoutAccount() const {
  // Without an account manager the answer is false, not guest.
  return c_.auth && c_.auth->isGuest();
}

std::optional<qint64> AdminSystemDiagnosticSettingsModel::volumeAvailableBytes(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  // The event's folder is made on its first capture: until then its parent's volume is the one it will fill.
  QString existing = QFileInfo(path).absoluteFilePath();
  // Climbs one folder at a time until one exists: if /media/booth/event and /media/booth are
  // missing, /media is measured. The root is its own parent, and that is how the loop knows it can
  // go no higher.
  while (!QFileInfo::exists(existing)) {
    const QString parent = QFileInfo(existing).absolutePath();
    if (parent == existing) return std::nullopt;
    existing = parent;
  }
  const QStorageInfo volume(existing);
  if (!volume.isValid() || !volume.isReady()) return std::nullopt;
  const qint64 bytes = volume.bytesAvailable();
  // QStorageInfo uses a negative figure for an unknown size. It is turned into no value here, so
  // that it is not taken for an almost full disk.
  if (bytes < 0) return std::nullopt;
  return bytes;
}

QImage AdminSystemDiagnosticSettingsModel::testPage() {
  QImage page(testPageWidth, testPageHeight, QImage::Format_RGB32);
  if (page.isNull()) return page;
  // A new QImage holds uninitialised pixels, so the page must be filled before the border is
  // drawn.
  page.fill(Qt::white);
  QPainter painter(&page);
  // A 20-pixel stroke centred on the edge leaves a 10-pixel band inside the sheet.
  painter.setPen(QPen(QColor(211, 211, 211), 20));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(0, 0, testPageWidth, testPageHeight));
  return page;
}

// ---------------------------------------------------------------- figures

QString AdminSystemDiagnosticSettingsModel::processorTitle() const {
  // The monitor exists only between open() and close(); outside a visit the count is 0.
  return Lumora::tr("Processeur (%1 cœurs)").arg(monitor_ ? monitor_->coreCount() : 0);
}

QString AdminSystemDiagnosticSettingsModel::cpuText() const {
  return QString::number(cpuUsage(), 'f', 1) + QStringLiteral(" %");
}

double AdminSystemDiagnosticSettingsModel::ramRatio() const {
  // Guards the division as well as the missing monitor: a total of zero gives a ratio of 0. With 4
  // used out of 16 the result is 0.25.
  if (!monitor_ || monitor_->totalRAM() <= 0) return 0;
  return monitor_->usedRAM() / monitor_->totalRAM();
}

QString AdminSystemDiagnosticSettingsModel::ramText() const {
  const double used = monitor_ ? monitor_->usedRAM() : 0;
  const double total = monitor_ ? monitor_->totalRAM() : 0;
  // Used memory keeps one decimal and the total none, as in "6.4 / 16 Go".
  return Lumora::tr("%1 / %2 Go").arg(QString::number(used, 'f', 1), QString::number(total, 'f', 0));
}

void AdminSystemDiagnosticSettingsModel::calculateDiskSpace() {
  // The folder callback may be unset. The lookup then gets an empty path, for which
  // volumeAvailableBytes() gives no value, and no value is shown as an error.
  const std::optional<qint64> bytes = c_.availableBytes(c_.mediaFolder ? c_.mediaFolder() : QString());
  if (!bytes) {
    freeDiskSpace_ = Lumora::tr("Erreur");
  } else {
    // Decimal gigabytes, as disks are sold.
    const double gigabytes = double(*bytes) / 1e9;
    freeDiskSpace_ = Lumora::tr("%1 Go").arg(QString::number(gigabytes, 'f', 1));
    // Compared before rounding, unlike the text: 12,345,678,901 bytes read "12.3 Go" but are
    // tested as 12.345678901. A volume just under the limit can therefore show the limit's own
    // figure and still count as low.
    isLowDiskSpace_ = gigabytes < lowDiskGigabytes;
  }
  emit diskChanged();
}

// ---------------------------------------------------------------- devices

QString AdminSystemDiagnosticSettingsModel::cameraValue() const {
  // Any source other than "canon" or "sony" is treated as the webcam. cameraReady() must keep the
  // same branches, or the text and the state would disagree.
  const QString& source = config().photoSource;
  if (source == QLatin1String("canon"))
    return c_.canon.cameraConnected() ? Lumora::tr("Connecté (Canon)") : Lumora::tr("Déconnecté");
  if (source == QLatin1String("sony"))
    return c_.sony.cameraConnected() ? Lumora::tr("Connecté (Sony)") : Lumora::tr("Déconnecté");
  return c_.webcam.isSessionRunning() ? Lumora::tr("Webcam Active") : Lumora::tr("Inactive");
}

bool AdminSystemDiagnosticSettingsModel::cameraReady() const {
  const QString& source = config().photoSource;
  if (source == QLatin1String("canon")) return c_.canon.cameraConnected();
  if (source == QLatin1String("sony")) return c_.sony.cameraConnected();
  return c_.webcam.isSessionRunning();
}

QVariantList AdminSystemDiagnosticSettingsModel::printerRows() const {
  QVariantList rows;
  for (const PrinterRow& row : printerTable) {
    // Reads the setting the row's member pointer names, from the current configuration, so an
    // event change shows at the next read.
    const QString& printer = config().*row.printer;
    // A printer counts as unconfigured only when the setting equals noPrinterName; the name is not
    // looked up among the installed printers.
    const bool configured = printer != noPrinterName;
    rows.append(QVariantMap{{QStringLiteral("key"), QString::fromLatin1(row.key)},
                            {QStringLiteral("icon"), QString::fromLatin1(row.icon)},
                            {QStringLiteral("title"), QString::fromLatin1(row.key)},
                            {QStringLiteral("value"), configured ? printer : Lumora::tr("Non configurée")},
                            {QStringLiteral("configured"), configured}});
  }
  return rows;
}

bool AdminSystemDiagnosticSettingsModel::showsControllerCards() const {
  return c_.defaults.boolValue(enableArduinoPowerKey);
}

// ---------------------------------------------------------------- visits and the alert

void AdminSystemDiagnosticSettingsModel::open() {
  // Gives the visit a new number, so answers still on their way from an earlier one no longer
  // match.
  ++visit_;
  // The old monitor is destroyed before the new one is made, so this model never holds two at
  // once, and the old one's connections go with it.
  monitor_.reset();
  monitor_ = c_.makeMonitor();
  connect(monitor_.get(), &SystemMonitor::cpuUsageChanged, this, &AdminSystemDiagnosticSettingsModel::monitorChanged);
  connect(monitor_.get(), &SystemMonitor::usedRAMChanged, this, &AdminSystemDiagnosticSettingsModel::monitorChanged);
  // Only a placeholder: open() does not measure the disk, and the text stays until
  // calculateDiskSpace() is called.
  freeDiskSpace_ = Lumora::tr("Calcul...");
  isLowDiskSpace_ = false;
  showAlert_ = false;
  alertMessage_.clear();
  emit monitorChanged();
  emit diskChanged();
  emit alertChanged();
}

void AdminSystemDiagnosticSettingsModel::close() {
  // Counted here as well as in open(), so an answer that arrives after closing is dropped even if
  // no new visit follows. A test started in visit 3 reports with 3, finds 4 and shows nothing.
  ++visit_;
  monitor_.reset();
  // Has the figures read again now that the monitor is gone; memory and core count then fall back
  // to zero.
  emit monitorChanged();
}

void AdminSystemDiagnosticSettingsModel::triggerPopup(const QString& message) {
  // There is one alert, so a new message replaces the one on screen.
  alertMessage_ = message;
  showAlert_ = true;
  emit alertChanged();
}

void AdminSystemDiagnosticSettingsModel::dismissAlert() {
  // A second dismissal emits nothing. The text is kept, and is replaced by the next message or
  // cleared by open().
  if (!showAlert_) return;
  showAlert_ = false;
  emit alertChanged();
}

void AdminSystemDiagnosticSettingsModel::reportToVisit(quint64 visit, const QString& message) {
  // Late answers must come through here; calling triggerPopup() directly would show them in
  // whichever visit is open.
  if (visit != visit_) return;
  triggerPopup(message);
}

// ---------------------------------------------------------------- tests

void AdminSystemDiagnosticSettingsModel::testPhoto() {
  const QString& source = config().photoSource;
  const bool canon = source == QLatin1String("canon");
  // Canon and Sony share one path: connection first, then a shot in progress, then the command. A
  // disconnected camera is thus reported as disconnected even if it also counts as busy.
  if (canon || source == QLatin1String("sony")) {
    const bool connected = canon ? c_.canon.cameraConnected() : c_.sony.cameraConnected();
    const bool busy = canon ? c_.canon.isTakingPhoto() : c_.sony.isTakingPhoto();
    // The controllers drop a shot silently in both cases: the operator hears it here.
    if (!connected) return triggerPopup(Lumora::tr("❌ Appareil photo déconnecté : aucune photo prise."));
    if (busy) return triggerPopup(Lumora::tr("⏳ Une prise de vue est déjà en cours."));
    if (canon)
      c_.canon.takePhoto();
    else
      c_.sony.takePhoto();
    // Confirms only that the command went out. Unlike the webcam branch, nothing here waits for
    // the picture.
    return triggerPopup(Lumora::tr("📸 Commande de capture envoyée."));
  }
  if (!c_.webcam.isSessionRunning()) return triggerPopup(Lumora::tr("❌ Webcam inactive : aucune photo prise."));
  // The photo may arrive after this model is gone, so the callback holds a QPointer and tests it.
  // The visit number is copied now, at the request, since visit_ may have moved on by then.
  c_.webcam.captureSinglePhoto([self = QPointer(this), visit = visit_](const QImage& photo) {
    if (!self) return;
    self->reportToVisit(visit, photo.isNull() ? Lumora::tr("❌ La webcam n'a fourni aucune image.")
                                              : Lumora::tr("📸 Photo test prise par la webcam."));
  });
}

void AdminSystemDiagnosticSettingsModel::testPrint(const QString& row) {
  const PrinterRow* target = printerRow(row);
  // An unknown row prints nothing and shows no message.
  if (!target) return;
  const QImage page = testPage();
  const QString title = QString::fromLatin1(target->key);
  c_.printing.executeSilentPrint(page, target->format, 1, std::nullopt,
                                 [self = QPointer(this), visit = visit_, title](const PrintResult& result) {
                                   // The same guard as for the webcam shot. The title is captured
                                   // by value because printed() needs it after testPrint() has
                                   // returned.
                                   if (self) self->printed(visit, title, result);
                                 });
}

void AdminSystemDiagnosticSettingsModel::printed(quint64 visit, const QString& rowTitle, const PrintResult& result) {
  // A job that was sent is worded by paper format; everything else falls through to the failure
  // text below.
  if (result.sent()) {
    const bool strip = rowTitle == QLatin1String("5x15");
    return reportToVisit(visit, strip ? Lumora::tr("✂️ Fichier test envoyé (5x15).")
                                      : Lumora::tr("🖨️ Fichier test envoyé (10x15)."));
  }
  QString reason = PrintOutcomeView::of(result, 1, 1).headline;
  // The headline gives the general reason and the result's own message adds detail. The space is
  // added only with a message, so the text has no trailing blank.
  if (!result.message.isEmpty()) reason += QStringLiteral(" ") + result.message;
  reportToVisit(visit, Lumora::tr("⚠️ Page test %1 non imprimée : %2").arg(rowTitle, reason));
}

// ---------------------------------------------------------------- scheduled shutdown

int AdminSystemDiagnosticSettingsModel::shutdownHour() const {
  return localTime(config().scheduledShutdownTime).hour();
}

int AdminSystemDiagnosticSettingsModel::shutdownMinute() const {
  return localTime(config().scheduledShutdownTime).minute();
}

void AdminSystemDiagnosticSettingsModel::setEnableScheduledShutdown(bool on) {
  // Setting the value already stored does not update the event, so a switch that echoes its state
  // causes no further signal.
  if (on == enableScheduledShutdown()) return;
  c_.settings.updateActiveEvent([on](BoothEvent& event) { event.config.enableScheduledShutdown = on; });
}

void AdminSystemDiagnosticSettingsModel::setScheduledShutdownTime(int hour, int minute) {
  // Out-of-range values are ignored, not clamped: 24:00 leaves the stored time unchanged.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59) return;
  // Only the hour and the minute count: the stored day stays.
  const QDate day = config().scheduledShutdownTime.toDateTime().toLocalTime().date();
  // Built in local time because shutdownHour() and shutdownMinute() read it back that way; in UTC
  // the hour shown would be shifted by the zone's offset.
  const QDateTime at(day, QTime(hour, minute), Qt::LocalTime);
  // An invalid stored day makes the combined value invalid too, and then nothing is written.
  if (!at.isValid()) return;
  c_.settings.updateActiveEvent(
      [&at](BoothEvent& event) { event.config.scheduledShutdownTime = Instant::fromDateTime(at); });
}

}  // namespace lumora

#include "moc_AdminSystemDiagnosticSettingsModel.cpp"
