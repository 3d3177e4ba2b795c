#pragma once

#include "cloud/EventCloudManager.h"
#include "settings/AppSettings.h"

#include <QObject>
#include <QSet>
#include <QVariantList>

namespace lumora {

class Scheduler;
class UuidSource;

// The event-bundles section: the account's storage, publishing the active
// event or every event in turn, and the bundles in the cloud with import,
// replacement, copy and deletion. An import checks whether its id is local
// when its download ends, a row's import cannot start twice, and clashes are
// answered one at a time, so a bundle never becomes two events with one id.
class AdminEventCloudSettingsModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY changed)
  Q_PROPERTY(bool isSyncing READ isSyncing NOTIFY changed)
  Q_PROPERTY(QString storageLabel READ storageLabel NOTIFY changed)
  Q_PROPERTY(QString storageFigure READ storageFigure NOTIFY changed)
  Q_PROPERTY(QString quotaLine READ quotaLine NOTIFY changed)
  Q_PROPERTY(QString cloudCountLine READ cloudCountLine NOTIFY changed)
  // Per bundle: id, name, existsLocally, importing, modifiedText, dateText,
  // assetCount, contentsText, sizeText.
  Q_PROPERTY(QVariantList cloudRows READ cloudRows NOTIFY changed)
  Q_PROPERTY(QString uploadActiveTitle READ uploadActiveTitle NOTIFY changed)
  Q_PROPERTY(bool canUploadAll READ canUploadAll NOTIFY changed)
  Q_PROPERTY(QString uploadAllTitle READ uploadAllTitle NOTIFY changed)
  Q_PROPERTY(QString feedback READ feedback NOTIFY changed)
  Q_PROPERTY(QString errorMsg READ errorMsg NOTIFY changed)
  Q_PROPERTY(bool showConflictAlert READ showConflictAlert NOTIFY changed)
  Q_PROPERTY(QString conflictMessage READ conflictMessage NOTIFY changed)

 public:
  struct Collaborators {
    EventCloudManager& library;
    AppSettings& settings;
    Scheduler& scheduler;
    UuidSource& uuids;
  };

  explicit AdminEventCloudSettingsModel(Collaborators collaborators, QObject* parent = nullptr);
  // Over the shared services; wired where every subsystem is linked.
  static AdminEventCloudSettingsModel& shared();

  // "0 KB", then KB, MB and GB in powers of 1024, with a point whatever the locale.
  static QString formattedStorage(qint64 bytes);
  // The day with its abbreviated month, then hours and minutes, as the current locale writes them.
  static QString mediumDateTime(const Instant& instant);

  bool isAvailable() const { return c_.library.isAvailable(); }
  bool isSyncing() const { return c_.library.isSyncing(); }
  QString storageLabel() const;
  QString storageFigure() const { return formattedStorage(c_.library.storageUsed()); }
  QString quotaLine() const;
  QString cloudCountLine() const;
  QVariantList cloudRows() const;
  QString uploadActiveTitle() const;
  bool canUploadAll() const { return c_.settings.allEvents().size() >= 2; }
  QString uploadAllTitle() const;
  QString feedback() const { return feedback_; }
  QString errorMsg() const { return errorMsg_; }
  bool showConflictAlert() const { return !conflicts_.isEmpty(); }
  QString conflictMessage() const;

  Q_INVOKABLE void checkAvailability() { c_.library.checkAvailability(); }
  Q_INVOKABLE void refresh() { c_.library.refreshCloudEvents(); }
  Q_INVOKABLE void uploadActiveEvent();
  Q_INVOKABLE void uploadAll();
  Q_INVOKABLE void importBundle(const QString& id);
  Q_INVOKABLE void deleteBundle(const QString& id);
  // The conflict alert's three answers, for the clash it names.
  Q_INVOKABLE void replaceExisting();
  Q_INVOKABLE void importAsCopy();
  Q_INVOKABLE void cancelConflict();

 signals:
  void changed();

 private:
  bool existsLocally(const QString& id) const;
  void uploadNext(QList<BoothEvent> remaining, int total);
  void imported(const BoothEvent& event);
  void succeeded(const QString& message);
  void failed(const EventCloudManager::Failure& failure);
  void clearMessages();

  Collaborators c_;
  QString feedback_;
  QString errorMsg_;
  QSet<QString> importing_;
  // Downloads whose id is already local, oldest first; the alert names the first.
  QList<BoothEvent> conflicts_;
};

}  // namespace lumora
