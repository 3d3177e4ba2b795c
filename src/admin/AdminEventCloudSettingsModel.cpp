/*
 * Moves whole events between the booth and the cloud library, and words the outcome for the
 * operator. Uploads, imports and deletions are asynchronous: each hands the library a callback
 * that ends in a success or an error line. An imported event whose ID is already present locally
 * is held in a queue until the operator replaces the local one, keeps both or cancels. Callbacks
 * hold a guarded pointer, because the model may be gone by the time they run.
 */
#include "admin/AdminEventCloudSettingsModel.h"

#include "core/Localization.h"
#include "core/Scheduler.h"
#include "core/UuidSource.h"

#include <QLocale>
#include <QPointer>
#include <QRegularExpression>

#include <chrono>

namespace lumora {

namespace {

constexpr std::chrono::milliseconds messageLifetime{4000};

QString quoted(const QString& name) { return u'"' + name + u'"'; }

}  // namespace

AdminEventCloudSettingsModel::AdminEventCloudSettingsModel(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(collaborators) {
  EventCloudManager* library = &c_.library;
  for (auto signal : {&EventCloudManager::isAvailableChanged, &EventCloudManager::cloudEventsChanged,
                      &EventCloudManager::isSyncingChanged, &EventCloudManager::storageUsedChanged,
                      &EventCloudManager::accountUsedChanged, &EventCloudManager::accountQuotaChanged})
    connect(library, signal, this, &AdminEventCloudSettingsModel::changed);
  // The rows show whether a bundle exists locally and the upload titles name local events, so
  // changes in the settings matter as much as those in the library.
  connect(&c_.settings, &AppSettings::allEventsChanged, this, &AdminEventCloudSettingsModel::changed);
  connect(&c_.settings, &AppSettings::activeEventChanged, this, &AdminEventCloudSettingsModel::changed);
}

QString AdminEventCloudSettingsModel::formattedStorage(qint64 bytes) {
  if (bytes == 0) return QStringLiteral("0 KB");
  // Units step by 1024: 1536 bytes read "1.5 KB", and 1048576 bytes reach 1024 KB, which is no
  // longer below the limit and so reads "1.00 MB".
  double x = double(bytes) / 1024;
  if (x < 1024) return QString::asprintf("%.1f KB", x);
  x /= 1024;
  if (x < 1024) return QString::asprintf("%.2f MB", x);
  return QString::asprintf("%.2f GB", x / 1024);
}

QString AdminEventCloudSettingsModel::mediumDateTime(const Instant& instant) {
  const QLocale locale;
  // The long date without its weekday and with the month abbreviated.
  QString dateFormat = locale.dateFormat(QLocale::LongFormat);
  // Takes out the weekday with the comma or dot and the spaces after it: "dddd, MMMM d, yyyy"
  // becomes "MMMM d, yyyy", then "MMM d, yyyy" after the next step. A weekday at the end leaves a
  // space before it, which trimmed() removes below.
  dateFormat.remove(QRegularExpression(QStringLiteral("d{4}[,.]?\\s*")));
  dateFormat.replace(QRegularExpression(QStringLiteral("M{4}")), QStringLiteral("MMM"));
  const QDateTime local = instant.toDateTime().toLocalTime();
  return locale.toString(local.date(), dateFormat.trimmed()) + u' ' + locale.toString(local.time(), QLocale::ShortFormat);
}

QString AdminEventCloudSettingsModel::storageLabel() const {
  const QList<CloudBoothEvent>& events = c_.library.cloudEvents();
  if (events.isEmpty()) return Lumora::tr("Aucun bundle synchronisé pour l'instant.");
  qint64 assets = 0;
  for (const CloudBoothEvent& event : events) assets += event.assetCount;
  return Lumora::tr("%1 bundles").arg(events.size()) + QStringLiteral(" · ") +
         Lumora::tr("%1 fichiers média inclus").arg(assets);
}

QString AdminEventCloudSettingsModel::quotaLine() const {
  // With a quota of 0 or less there is nothing to measure against, so the line is empty.
  if (c_.library.accountQuota() < 1) return {};
  return Lumora::tr("%1 sur %2 de l'espace de votre compte utilisés")
      .arg(formattedStorage(c_.library.accountUsed()), formattedStorage(c_.library.accountQuota()));
}

QString AdminEventCloudSettingsModel::cloudCountLine() const {
  return Lumora::tr("%1 événements dans le cloud").arg(c_.library.cloudEvents().size());
}

// Events are matched by ID alone, so a local event that was renamed still counts as the same one.
bool AdminEventCloudSettingsModel::existsLocally(const QString& id) const {
  const QList<BoothEvent>& events = c_.settings.allEvents();
  return std::any_of(events.cbegin(), events.cend(), [&](const BoothEvent& event) { return event.id == id; });
}

QVariantList AdminEventCloudSettingsModel::cloudRows() const {
  QVariantList rows;
  for (const CloudBoothEvent& event : c_.library.cloudEvents()) {
    // Each row carries its finished texts, and the list is built anew at every read, so the local
    // and importing flags are as current as the last changed signal.
    rows.append(QVariantMap{
        {QStringLiteral("id"), event.id},
        {QStringLiteral("name"), event.name},
        {QStringLiteral("existsLocally"), existsLocally(event.id)},
        {QStringLiteral("importing"), importing_.contains(event.id)},
        {QStringLiteral("modifiedText"), Lumora::tr("Modifié le %1").arg(mediumDateTime(event.modifiedDate))},
        {QStringLiteral("dateText"), Lumora::tr("Événement du %1").arg(mediumDateTime(event.date))},
        {QStringLiteral("assetCount"), event.assetCount},
        {QStringLiteral("contentsText"), event.assetCount > 0 ? Lumora::tr("%1 assets inclus").arg(event.assetCount)
                                                              : Lumora::tr("Config uniquement")},
        {QStringLiteral("sizeText"), formattedStorage(event.uploadSize)},
    });
  }
  return rows;
}

QString AdminEventCloudSettingsModel::uploadActiveTitle() const {
  return QStringLiteral("« ") + c_.settings.activeEvent().name + QStringLiteral(" »");
}

QString AdminEventCloudSettingsModel::uploadAllTitle() const {
  return Lumora::tr("Tout (%1 événements)").arg(c_.settings.allEvents().size());
}

QString AdminEventCloudSettingsModel::conflictMessage() const {
  // Speaks of the first conflict in the queue, the same one that replacing, copying or cancelling
  // acts on.
  if (conflicts_.isEmpty()) return {};
  return Lumora::tr("L'événement %1 existe déjà localement. Remplacer écrase la version locale sans retour possible.")
      .arg(quoted(conflicts_.first().name));
}

void AdminEventCloudSettingsModel::uploadActiveEvent() {
  if (isSyncing()) return;
  feedback_.clear();
  errorMsg_.clear();
  emit changed();
  const BoothEvent event = c_.settings.activeEvent();
  // The name is captured now, so the message names the event that was sent even if another one
  // becomes active during the upload.
  c_.library.upload(event, [self = QPointer(this), name = event.name](const auto& failure) {
    if (!self) return;
    if (failure) return self->failed(*failure);
    self->succeeded(Lumora::tr("%1 envoyé vers le cloud ✓").arg(quoted(name)));
  });
}

void AdminEventCloudSettingsModel::uploadAll() {
  if (isSyncing() || !canUploadAll()) return;
  feedback_.clear();
  errorMsg_.clear();
  emit changed();
  // The list is copied once for the whole run: events added meanwhile are not sent, and the total
  // in the final message matches what was.
  const QList<BoothEvent> events = c_.settings.allEvents();
  uploadNext(events, int(events.size()));
}

// Sends one event at a time, each upload starting from the callback of the one before. With three
// events the list shrinks from 3 to 0, and the empty list then reports the total of 3. A failure
// ends the chain: the events after it are not sent, and those before it are not withdrawn.
void AdminEventCloudSettingsModel::uploadNext(QList<BoothEvent> remaining, int total) {
  if (remaining.isEmpty()) return succeeded(Lumora::tr("%1 événements envoyés vers le cloud ✓").arg(total));
  const BoothEvent event = remaining.takeFirst();
  c_.library.upload(event, [self = QPointer(this), remaining, total](const auto& failure) {
    if (!self) return;
    if (failure) return self->failed(*failure);
    self->uploadNext(remaining, total);
  });
}

void AdminEventCloudSettingsModel::importBundle(const QString& id) {
  // A second tap on the same row is ignored while its download runs; other bundles can be imported
  // at the same time.
  if (importing_.contains(id)) return;
  importing_.insert(id);
  emit changed();
  c_.library.importEvent(id, [self = QPointer(this), id](const auto& event, const auto& failure) {
    if (!self) return;
    // Done before the outcome is looked at, so the row is released after a failure as well and can
    // be tapped again.
    self->importing_.remove(id);
    if (!event) {
      if (failure) return self->failed(*failure);
      // Neither an event nor a failure: there is nothing to say, but the row must still lose its
      // importing mark.
      return emit self->changed();
    }
    self->imported(*event);
  });
}

void AdminEventCloudSettingsModel::imported(const BoothEvent& event) {
  // Looked up now, not when the row was tapped: the list may have changed meanwhile.
  if (existsLocally(event.id)) {
    // Nothing is stored yet. Imports run side by side, so several conflicts can pile up here and
    // are answered in order of arrival.
    conflicts_.append(event);
    return emit changed();
  }
  QList<BoothEvent> events = c_.settings.allEvents();
  events.append(event);
  c_.settings.setAllEvents(events);
  succeeded(Lumora::tr("%1 importé avec succès.").arg(quoted(event.name)));
}

void AdminEventCloudSettingsModel::replaceExisting() {
  if (conflicts_.isEmpty()) return;
  // Taken off the queue before succeeded() emits, so the view then finds the next conflict, or
  // none.
  const BoothEvent event = conflicts_.takeFirst();
  QList<BoothEvent> events = c_.settings.allEvents();
  const auto local = std::find_if(events.begin(), events.end(), [&](const BoothEvent& e) { return e.id == event.id; });
  // A local event removed while the alert waited: the download is still kept.
  if (local == events.end())
    events.append(event);
  else
    *local = event;
  c_.settings.setAllEvents(events);
  // If the replaced event is the active one, the downloaded version is made active as well, not
  // just put in the list.
  if (c_.settings.activeEvent().id == event.id) c_.settings.setActiveEvent(event);
  succeeded(Lumora::tr("%1 remplacé avec succès.").arg(quoted(event.name)));
}

void AdminEventCloudSettingsModel::importAsCopy() {
  if (conflicts_.isEmpty()) return;
  BoothEvent copy = conflicts_.takeFirst();
  // A fresh ID keeps the copy apart from the local event it clashed with, since events are told
  // apart by ID. The bundle in the cloud keeps the old one.
  copy.id = uuidText(c_.uuids.next());
  copy.name = Lumora::tr("%1 (copie)").arg(copy.name);
  QList<BoothEvent> events = c_.settings.allEvents();
  events.append(copy);
  c_.settings.setAllEvents(events);
  succeeded(Lumora::tr("%1 importé comme nouvelle copie.").arg(quoted(copy.name)));
}

void AdminEventCloudSettingsModel::cancelConflict() {
  if (conflicts_.isEmpty()) return;
  // Drops the downloaded event; the local event and the bundle in the cloud stay as they are.
  conflicts_.removeFirst();
  emit changed();
}

void AdminEventCloudSettingsModel::deleteBundle(const QString& id) {
  const QList<CloudBoothEvent>& events = c_.library.cloudEvents();
  const auto bundle = std::find_if(events.cbegin(), events.cend(), [&](const CloudBoothEvent& e) { return e.id == id; });
  // An ID no longer in the library's list is ignored, without a message.
  if (bundle == events.cend()) return;
  // The name is copied into the callback because the iterator points into the library's own list,
  // which may have changed by the time the answer comes.
  c_.library.deleteCloudEvent(id, [self = QPointer(this), name = bundle->name](const auto& failure) {
    if (!self) return;
    if (failure) return self->failed(*failure);
    self->succeeded(Lumora::tr("%1 supprimé du cloud.").arg(quoted(name)));
  });
}

void AdminEventCloudSettingsModel::succeeded(const QString& message) {
  feedback_ = message;
  emit changed();
  // Each success clears both lines 4 s later, whatever came after it.
  c_.scheduler.after(messageLifetime, [self = QPointer(this)] {
    if (self) self->clearMessages();
  });
}

void AdminEventCloudSettingsModel::failed(const EventCloudManager::Failure& failure) {
  // Unlike a success, a failure starts no timer: its line stays until an upload begins or
  // clearMessages() runs.
  errorMsg_ = EventCloudManager::describe(failure);
  emit changed();
}

void AdminEventCloudSettingsModel::clearMessages() {
  feedback_.clear();
  errorMsg_.clear();
  emit changed();
}

}  // namespace lumora

#include "moc_AdminEventCloudSettingsModel.cpp"
