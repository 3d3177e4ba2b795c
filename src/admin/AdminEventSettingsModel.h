#pragma once

#include "core/Instant.h"
#include "settings/AppSettings.h"

#include <QDate>
#include <QObject>
#include <QVariantList>

#include <functional>

namespace lumora {

class CloudSyncManager;
class UserDefaults;

// The active-event section: which event runs, which one the booth opens at
// start, and the event's name and date. Both name the event's media folder,
// so a change moves the folder first and is refused, with everything left as
// it was, when the folder cannot move; the gallery, the queued uploads, the
// uploaded links, the print counts and the screensaver's files then follow it.
class AdminEventSettingsModel : public QObject {
  Q_OBJECT
  // {value: id, text: name} per event, in list order.
  Q_PROPERTY(QVariantList events READ events NOTIFY eventsChanged)
  Q_PROPERTY(QString selectedEventID READ selectedEventID NOTIFY selectedEventIDChanged)
  Q_PROPERTY(bool autoLaunchOn READ autoLaunchOn NOTIFY autoLaunchOnChanged)
  Q_PROPERTY(QString editingEventName READ editingEventName WRITE setEditingEventName NOTIFY editingEventNameChanged)
  Q_PROPERTY(bool canSaveName READ canSaveName NOTIFY editingEventNameChanged)
  // The event's day as "yyyy-MM-dd", and in the long form of the user's locale.
  Q_PROPERTY(QString eventIsoDate READ eventIsoDate NOTIFY activeEventChanged)
  Q_PROPERTY(QString eventDateText READ eventDateText NOTIFY activeEventChanged)
  Q_PROPERTY(QString folderLine READ folderLine NOTIFY activeEventChanged)
  Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorMessageChanged)

 public:
  static inline const QString autoLaunchKey = QStringLiteral("autoLaunchEventID");

  struct Collaborators {
    AppSettings& settings;
    UserDefaults& defaults;
    CloudSyncManager& cloudSync;
    // The user's Pictures folder; empty when there is none.
    QString picturesFolder;
    // Points the gallery at an event folder name.
    std::function<void(const QString& folderName)> showGalleryFolder;
    // Moves the print counts of the files in a moved folder (absolute paths).
    std::function<void(const QString& oldFolder, const QString& newFolder)> repointPrintCounts;
  };

  explicit AdminEventSettingsModel(Collaborators collaborators, QObject* parent = nullptr);
  // Over the shared services; wired where every subsystem is linked.
  static AdminEventSettingsModel& shared();

  QVariantList events() const;
  QString selectedEventID() const { return selectedEventID_; }
  bool autoLaunchOn() const;
  QString editingEventName() const { return editingEventName_; }
  void setEditingEventName(const QString& name);
  bool canSaveName() const;
  QDate eventDate() const;
  QString eventIsoDate() const { return eventDate().toString(Qt::ISODate); }
  QString eventDateText() const;
  QString folderLine() const;
  QString errorMessage() const { return errorMessage_; }
  QString knownFolderName() const { return knownFolderName_; }

  // The section is shown: the field holds the event's name, the folder its
  // current name.
  Q_INVOKABLE void syncLocalState();
  Q_INVOKABLE void selectEvent(const QString& id);
  Q_INVOKABLE void setAutoLaunch(bool on);
  Q_INVOKABLE void saveNewName();
  // Another day for the event, at the same time of day.
  void setEventDate(const QDate& date);
  Q_INVOKABLE void pickDate(const QString& isoDate) { setEventDate(QDate::fromString(isoDate, Qt::ISODate)); }

 signals:
  void eventsChanged();
  void selectedEventIDChanged();
  void autoLaunchOnChanged();
  void editingEventNameChanged();
  void activeEventChanged();
  void errorMessageChanged();

 private:
  void onActiveEventChanged();
  // Applies `change` to the active event with its folder moved along; false,
  // with nothing changed, when the folder cannot move.
  bool applyChange(const std::function<void(BoothEvent&)>& change);
  bool refuse(const QString& reason);
  void followMovedFolder(const QString& source, const QString& target, BoothEvent& event);
  void record(const BoothEvent& event);
  void setSelectedEventID(const QString& id);
  void setErrorMessage(const QString& message);

  Collaborators c_;
  QString selectedEventID_;
  QString editingEventName_;
  QString knownFolderName_;
  // The event the section recorded, and its date: only a date edited on that
  // same event moves a folder, never a switch to another event.
  QString recordedEventID_;
  Instant recordedDate_;
  QString errorMessage_;
};

}  // namespace lumora
