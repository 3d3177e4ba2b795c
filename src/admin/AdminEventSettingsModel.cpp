/*
 * Edits the active event and keeps its media folder in step with its name and date. Name and day
 * edits both go through applyChange, which works on a copy, moves the folder, records the new
 * state and only then writes the event to the settings. The settings' change signal comes back to
 * onActiveEventChanged, which compares the event with the recorded id and date to tell the
 * section's own write from a switch of event or a date set elsewhere. A refused move leaves the
 * record untouched and puts the reason in errorMessage_.
 */
#include "admin/AdminEventSettingsModel.h"

#include "cloud/CloudSyncManager.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/MovedFolder.h"
#include "core/UserDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace lumora {

AdminEventSettingsModel::AdminEventSettingsModel(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)) {
  connect(&c_.settings, &AppSettings::allEventsChanged, this, &AdminEventSettingsModel::eventsChanged);
  connect(&c_.settings, &AppSettings::activeEventChanged, this, &AdminEventSettingsModel::onActiveEventChanged);
  syncLocalState();
}

QVariantList AdminEventSettingsModel::events() const {
  QVariantList rows;
  for (const BoothEvent& event : c_.settings.allEvents())
    rows.append(QVariantMap{{QStringLiteral("value"), event.id}, {QStringLiteral("text"), event.name}});
  return rows;
}

// The empty check matters because switching auto-launch off stores an empty string, which would
// otherwise match an empty selection.
bool AdminEventSettingsModel::autoLaunchOn() const {
  return !selectedEventID_.isEmpty() && c_.defaults.string(autoLaunchKey) == selectedEventID_;
}

void AdminEventSettingsModel::setEditingEventName(const QString& name) {
  if (name == editingEventName_) return;
  editingEventName_ = name;
  emit editingEventNameChanged();
}

// Compares the trimmed text, as saveNewName does: with an event named "Gala", typing " Gala "
// leaves nothing to save.
bool AdminEventSettingsModel::canSaveName() const {
  const QString trimmed = editingEventName_.trimmed();
  return !trimmed.isEmpty() && trimmed != c_.settings.activeEvent().name;
}

// The stored instant is read in local time, so the day is the one on the booth's own calendar.
QDate AdminEventSettingsModel::eventDate() const {
  return c_.settings.activeEvent().date.toDateTime().toLocalTime().date();
}

QString AdminEventSettingsModel::eventDateText() const {
  // The event selection screen writes its dates the same way.
  return QLocale().toString(eventDate(), QLocale::LongFormat);
}

QString AdminEventSettingsModel::folderLine() const {
  const QString pictures = c_.picturesFolder.isEmpty() ? QStringLiteral("Images") : QDir(c_.picturesFolder).dirName();
  return pictures + QStringLiteral("/LumoraApp/Events/") + c_.settings.activeEvent().safeFolderName();
}

void AdminEventSettingsModel::syncLocalState() {
  const BoothEvent& event = c_.settings.activeEvent();
  record(event);
  editingEventName_ = event.name;
  emit editingEventNameChanged();
  setSelectedEventID(event.id);
  setErrorMessage({});
}

// Remembers the folder name along with id and date, since applyChange needs the name the folder
// had before an edit, and the active event may already carry the new date by then.
void AdminEventSettingsModel::record(const BoothEvent& event) {
  recordedEventID_ = event.id;
  recordedDate_ = event.date;
  knownFolderName_ = event.safeFolderName();
}

void AdminEventSettingsModel::onActiveEventChanged() {
  const BoothEvent& event = c_.settings.activeEvent();
  emit activeEventChanged();
  emit editingEventNameChanged();  // whether the typed name differs
  // Another event became active: its state is loaded and no folder is touched, even though its
  // date differs from the recorded one.
  if (event.id != recordedEventID_) return syncLocalState();
  // Stops here for the section's own writes, because applyChange records the new date before
  // storing it.
  if (event.date == recordedDate_) return;
  // A date written from elsewhere on the same event: its folder follows, or the date goes back.
  const Instant before = recordedDate_;
  if (!applyChange([](BoothEvent&) {})) c_.settings.updateActiveEvent([&](BoothEvent& e) { e.date = before; });
}

void AdminEventSettingsModel::selectEvent(const QString& id) {
  const QList<BoothEvent>& events = c_.settings.allEvents();
  const auto match = std::find_if(events.cbegin(), events.cend(), [&](const BoothEvent& e) { return e.id == id; });
  if (match == events.cend()) return;
  c_.settings.setActiveEvent(*match);
}

void AdminEventSettingsModel::setAutoLaunch(bool on) {
  if (on && !selectedEventID_.isEmpty()) {
    c_.defaults.setValue(autoLaunchKey, selectedEventID_);
  } else if (!on && autoLaunchOn()) {
    // Clears the key only when it names the selected event; if it holds another event's id,
    // switching off here leaves that choice alone.
    c_.defaults.setValue(autoLaunchKey, QString());
  }
  // Emitted even when nothing was stored, so a bound switch reads the real state again.
  emit autoLaunchOnChanged();
}

void AdminEventSettingsModel::saveNewName() {
  const QString trimmed = editingEventName_.trimmed();
  if (trimmed.isEmpty() || trimmed == c_.settings.activeEvent().name) {
    // A blank or unchanged name puts the stored one back in the field, dropping stray spaces.
    setEditingEventName(c_.settings.activeEvent().name);
    return;
  }
  if (applyChange([&](BoothEvent& event) { event.name = trimmed; })) setEditingEventName(trimmed);
}

void AdminEventSettingsModel::setEventDate(const QDate& date) {
  const QDateTime current = c_.settings.activeEvent().date.toDateTime().toLocalTime();
  if (!date.isValid() || date == current.date()) return;
  // Only the day moves: an event on 10 May at 18:30 local time, given 12 May, becomes 12 May at
  // 18:30.
  applyChange([&](BoothEvent& event) { event.date = Instant::fromDateTime(QDateTime(date, current.time())); });
}

bool AdminEventSettingsModel::applyChange(const std::function<void(BoothEvent&)>& change) {
  BoothEvent event = c_.settings.activeEvent();
  change(event);
  // Taken from the record, not from the active event: after a date set elsewhere, that event
  // already yields the new folder name and no rename would be seen.
  const QString oldName = knownFolderName_;
  const QString newName = event.safeFolderName();
  const bool rename = !oldName.isEmpty() && oldName != newName;
  if (rename && !c_.picturesFolder.isEmpty()) {
    const QString root = c_.picturesFolder + QStringLiteral("/LumoraApp/Events/");
    const QString source = root + oldName;
    const QString target = root + newName;
    // With no folder on disk yet there is nothing to move, and the change still goes through.
    if (QFileInfo::exists(source)) {
      if (QFileInfo::exists(target))
        return refuse(Lumora::tr("Le dossier « %1 » existe déjà.").arg(newName));
      if (!QDir().rename(source, target))
        return refuse(Lumora::tr("Le dossier « %1 » n'a pas pu être déplacé.").arg(oldName));
      logLine(QStringLiteral("✅ Dossier renommé : ") + oldName + QStringLiteral(" → ") + newName);
      // Runs before the event is stored, so the corrected screensaver paths are saved in the same
      // write as the new name or date.
      followMovedFolder(source, target, event);
    }
  }
  // Must come before setActiveEvent: the change signal would otherwise find a date that differs
  // from the record and start a second applyChange.
  record(event);
  setErrorMessage({});
  c_.settings.setActiveEvent(event);
  c_.showGalleryFolder(newName);
  if (rename) c_.cloudSync.updateEventName(event.id, event.name, newName);
  return true;
}

// Returns false so that applyChange can leave with it directly, before it has recorded or stored
// anything.
bool AdminEventSettingsModel::refuse(const QString& reason) {
  logLine(QStringLiteral("❌ Erreur renommage dossier : ") + reason);
  setErrorMessage(reason + u' ' + Lumora::tr("Le nom et la date de l'événement restent inchangés."));
  return false;
}

// Paths are rewritten in the caller's copy of the event, not in the settings; a path that
// MovedFolder gives no new location for stays as it is.
void AdminEventSettingsModel::followMovedFolder(const QString& source, const QString& target, BoothEvent& event) {
  c_.cloudSync.repointFolder(source, target);
  c_.repointPrintCounts(source, target);
  const MovedFolder moved{source, target};
  for (QString* path : {&event.config.customScreensaverPath, &event.config.screensaverPlaceholderPath,
                        &event.config.screensaverBrandingPath})
    if (const std::optional<QString> followed = moved.follow(*path)) *path = *followed;
}

void AdminEventSettingsModel::setSelectedEventID(const QString& id) {
  if (id == selectedEventID_) return;
  selectedEventID_ = id;
  emit selectedEventIDChanged();
  // autoLaunchOn is derived from the selection, so it can change without the stored key being
  // written.
  emit autoLaunchOnChanged();
}

void AdminEventSettingsModel::setErrorMessage(const QString& message) {
  if (message == errorMessage_) return;
  errorMessage_ = message;
  emit errorMessageChanged();
}

}  // namespace lumora

#include "moc_AdminEventSettingsModel.cpp"
