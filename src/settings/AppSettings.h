#pragma once

#include "core/SecureStore.h"
#include "core/UserDefaults.h"
#include "core/ValueSources.h"
#include "settings/BoothEvent.h"
#include "settings/MonitoringConfig.h"
#include "settings/PhotoFilterType.h"
#include "settings/SecureConfigStore.h"
#include "settings/StoredEventFolder.h"
#include "settings/StoredEventReader.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QVariant>

#include <functional>

namespace lumora {

// The booth's one settings store: the account's events, the active event every
// screen reads its configuration from, the monitoring configuration and the
// live-preview filter. Events and monitoring are stored the moment they
// change, each event in a file of its own in its account's folder; each
// event's Instagram token lives in the keyring, never in a file.
class AppSettings : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString activeEventID READ activeEventID NOTIFY activeEventChanged)
  Q_PROPERTY(QString activeEventName READ activeEventName NOTIFY activeEventChanged)
  Q_PROPERTY(QVariantMap activeConfig READ activeConfig NOTIFY activeEventChanged)

 public:
  AppSettings(UserDefaults& defaults, SecureStore& secrets, ValueSources sources = ValueSources::system(),
              QObject* parent = nullptr);

  static AppSettings& shared();

  PhotoFilterType livePreviewFilter() const { return livePreviewFilter_; }
  void setLivePreviewFilter(PhotoFilterType filter);

  const MonitoringConfig& monitoringConfig() const { return monitoringConfig_; }
  void setMonitoringConfig(const MonitoringConfig& config);

  const BoothEvent& activeEvent() const { return activeEvent_; }
  // Stores the active event and brings the list's copy of it up to date.
  void setActiveEvent(const BoothEvent& event);
  void updateActiveEvent(const std::function<void(BoothEvent&)>& change);

  const QList<BoothEvent>& allEvents() const { return allEvents_; }
  void setAllEvents(const QList<BoothEvent>& events);

  // Called after every sign-in, session restore and sign-up with the user's id:
  // keeps the previous account's events aside and brings this account's back.
  void switchAccount(const QString& accountID);

  // Whether stored events could not be read at start (they are kept aside):
  // an event they held may still come back from the copy.
  bool eventListWasUnreadable() const { return eventListWasUnreadable_; }

  QString activeEventID() const { return activeEvent_.id; }
  QString activeEventName() const { return activeEvent_.name; }

  // The screens' one way to the active event's configuration: every key with
  // its stored JSON value to read and bind to, one key at a time to write.
  QVariantMap activeConfig() const;
  Q_INVOKABLE QVariant configValue(const QString& key) const;
  Q_INVOKABLE bool setConfigValue(const QString& key, const QVariant& value);

 signals:
  void livePreviewFilterChanged();
  void monitoringConfigChanged();
  void activeEventChanged();
  void allEventsChanged();

 private:
  struct FolderRead {
    QList<BoothEvent> events;
    bool lostEvents = false;
  };

  void load();
  QString currentFolder() const;
  QList<BoothEvent> takeInStoredList();
  QStringList takeInOtherAccountsLists();
  void forgetStoredLists(const QStringList& keys);
  FolderRead readFolder(StoredEventFolder& folder);
  void moveStoredTokensToKeyring();
  bool moveTokensToKeyring(QList<BoothEvent>& events);
  std::optional<QByteArray> encodedList(const QList<BoothEvent>& events);
  void storeActiveEvent();
  bool storeEventList();
  bool storeList(StoredEventFolder& folder, const QList<BoothEvent>& persistable);
  void adoptEventList(const QList<BoothEvent>& events, const std::optional<BoothEvent>& active);
  BoothEvent persistableCopy(const BoothEvent& event);
  std::optional<QByteArray> encodedEvent(const BoothEvent& persistable);
  void forgetEncodingsOfRemovedEvents();
  BoothEvent hydrated(const BoothEvent& event);
  std::optional<QList<BoothEvent>> decodeEventList(const QString& key);
  std::optional<BoothEvent> decodeEvent(const QString& key);
  void keepAside(const QString& key, StoredLoss loss);
  void keepFileAside(const StoredEventFolder& folder, const QString& name, StoredLoss loss);
  void logKeptAside(StoredLoss loss, const QString& where);
  BoothEvent makeNewEvent() const;

  UserDefaults& defaults_;
  SecureConfigStore secrets_;
  ValueSources sources_;

  PhotoFilterType livePreviewFilter_ = PhotoFilterType::normal;
  MonitoringConfig monitoringConfig_;
  BoothEvent activeEvent_;
  QList<BoothEvent> allEvents_;
  // The current account's events on the disk.
  StoredEventFolder folder_;

  // One start's reading of stored events: each problem is logged and kept aside once.
  DecodeNotes readNotes_;
  QSet<QString> keptAside_;
  bool eventListWasUnreadable_ = false;

  // The token each event's keyring item is known to hold. An event missing
  // here is unknown (the keyring did not answer): its item is never removed on
  // the strength of an empty token.
  QHash<QString, QString> keyringTokens_;

  // The stored JSON of each event as last written, with the event it encodes.
  struct EncodedEvent {
    BoothEvent event;
    QByteArray json;
  };
  QHash<QString, EncodedEvent> encodedEvents_;

  // What QML reads of the active configuration, encoded once per change.
  mutable std::optional<QVariantMap> activeConfigCache_;
};

}  // namespace lumora
