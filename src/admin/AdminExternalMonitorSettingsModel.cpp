/*
 * Edits the second display's options in the active event's config and drives its window. The
 * setters write through the settings and do not emit changed themselves: views refresh because the
 * constructor forwards the settings' activeEventChanged. Switching the display on or off acts on
 * the window at once, while a new screen closes it and reopens it after a delay. Imports finish in
 * a callback that checks the model still exists and the same event is active before storing the
 * path.
 */
#include "admin/AdminExternalMonitorSettingsModel.h"

#include "core/Localization.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

// Clamps, then rounds to the nearest step counted from the lower bound. With 10 to 300 by 5, 43
// gives 33 / 5 = 6.6, rounded to 7, hence 45. The range must be a whole number of steps, or
// rounding could pass the upper bound. Dividing as double keeps the fraction that the rounding
// needs.
double stepped(int seconds, int from, int to, int step) {
  const int clamped = std::clamp(seconds, from, to);
  return from + std::round(double(clamped - from) / step) * step;
}

}  // namespace

// The screen list is read through c_, not the parameter, which has been moved from; this relies on
// c_ being declared before availableScreens_ in the class.
AdminExternalMonitorSettingsModel::AdminExternalMonitorSettingsModel(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)), availableScreens_(c_.screenNames()) {
  connect(&c_.settings, &AppSettings::activeEventChanged, this, &AdminExternalMonitorSettingsModel::changed);
  connect(&c_.importer, &AssetImporter::isImportingChanged, this, &AdminExternalMonitorSettingsModel::changed);
}

QStringList AdminExternalMonitorSettingsModel::systemScreenNames() {
  QStringList names;
  for (const QScreen* screen : QGuiApplication::screens()) names << screen->name();
  return names;
}

// The automatic entry carries an empty value, so choosing it stores an empty screen name.
QVariantList AdminExternalMonitorSettingsModel::screenOptions() const {
  QVariantList options{
      QVariantMap{{QStringLiteral("value"), QString()}, {QStringLiteral("text"), Lumora::tr("Automatique")}}};
  for (const QString& name : availableScreens_)
    options << QVariantMap{{QStringLiteral("value"), name}, {QStringLiteral("text"), name}};
  return options;
}

void AdminExternalMonitorSettingsModel::appear() {
  availableScreens_ = c_.screenNames();
  message_.clear();
  emit changed();
}

void AdminExternalMonitorSettingsModel::setExtMonitorEnabled(bool on) {
  // Repeating the current state does not reach the window, so it is not toggled twice.
  if (on == extMonitorEnabled()) return;
  c_.settings.updateActiveEvent([&](BoothEvent& event) { event.config.extMonitorEnabled = on; });
  c_.monitor.toggleWindow(on);
}

void AdminExternalMonitorSettingsModel::chooseScreen(const QString& name) {
  if (name == extMonitorScreenName()) return;
  c_.settings.updateActiveEvent([&](BoothEvent& event) { event.config.extMonitorScreenName = name; });
  // With the display off, the name is only stored and no window is opened.
  if (!extMonitorEnabled()) return;
  c_.monitor.toggleWindow(false);
  // Each choice takes a new number, and the delayed call acts only if its own is still the latest.
  // Two choices within the 500 ms numbered 1 and 2 reopen the window once, from the second.
  const quint64 change = ++screenChange_;
  QPointer<AdminExternalMonitorSettingsModel> self(this);
  // The window is built anew on the screen stored by then, and only if the
  // display is still on: switched off in the meantime, it stays off.
  c_.scheduler.after(recreateDelay, [self, change] {
    if (!self || change != self->screenChange_ || !self->extMonitorEnabled()) return;
    self->c_.monitor.toggleWindow(true);
  });
}

void AdminExternalMonitorSettingsModel::setExtMonitorPortrait(bool on) {
  c_.settings.updateActiveEvent([&](BoothEvent& event) { event.config.extMonitorPortrait = on; });
}

void AdminExternalMonitorSettingsModel::setMediaInterval(int seconds) {
  c_.settings.updateActiveEvent(
      [&](BoothEvent& event) { event.config.extMonitorMediaInterval = stepped(seconds, 2, 30, 1); });
}

void AdminExternalMonitorSettingsModel::setCustomSlideInterval(int seconds) {
  c_.settings.updateActiveEvent(
      [&](BoothEvent& event) { event.config.extMonitorCustomSlideInterval = stepped(seconds, 10, 600, 10); });
}

void AdminExternalMonitorSettingsModel::setBrandingInterval(int seconds) {
  c_.settings.updateActiveEvent(
      [&](BoothEvent& event) { event.config.extMonitorBrandingInterval = stepped(seconds, 10, 300, 5); });
}

void AdminExternalMonitorSettingsModel::importCustomSlide(const QUrl& file) {
  importAsset(file, &EventConfig::extMonitorCustomSlidePath, QStringLiteral("slide"));
}

void AdminExternalMonitorSettingsModel::importBranding(const QUrl& file) {
  importAsset(file, &EventConfig::extMonitorBrandingPath, QStringLiteral("branding"));
}

// Both imports share this path; the member pointer picks the config field to fill, and kind says
// which button a failure message belongs to.
void AdminExternalMonitorSettingsModel::importAsset(const QUrl& file, QString EventConfig::*key,
                                                    const QString& kind) {
  if (!file.isLocalFile()) return;
  // Removes the previous import's message before the new one starts; a success adds none.
  setMessage({}, kind);
  QPointer<AdminExternalMonitorSettingsModel> self(this);
  // Kept by value to compare on completion, since the operator may switch events while the copy
  // runs.
  const QString eventID = c_.settings.activeEvent().id;
  const auto done = [self, key, kind, eventID](const AssetImporter::Result& result) {
    if (!self) return;
    if (!result.succeeded()) {
      self->setMessage(result.message, kind);
      return;
    }
    // The copy belongs to the event it was chosen for.
    if (self->c_.settings.activeEvent().id != eventID) return;
    self->c_.settings.updateActiveEvent([&](BoothEvent& event) { event.config.*key = result.path; });
  };
  c_.importer.importFile(file.toLocalFile(), c_.assetsFolder, done);
}

// Empties the path in the config, which turns hasCustomSlide false; the copied file itself is not
// touched here.
void AdminExternalMonitorSettingsModel::clearCustomSlide() {
  c_.settings.updateActiveEvent([](BoothEvent& event) { event.config.extMonitorCustomSlidePath.clear(); });
}

void AdminExternalMonitorSettingsModel::clearBranding() {
  c_.settings.updateActiveEvent([](BoothEvent& event) { event.config.extMonitorBrandingPath.clear(); });
}

void AdminExternalMonitorSettingsModel::setMessage(const QString& message, const QString& kind) {
  // Both parts are compared, because the same text for the other import has to move to the other
  // button.
  if (message == message_ && kind == messageFor_) return;
  message_ = message;
  messageFor_ = kind;
  emit changed();
}

}  // namespace lumora

#include "moc_AdminExternalMonitorSettingsModel.cpp"
