#include "settings/AppSettings.h"

#include "core/Log.h"
#include "core/SharedInstances.h"
#include "settings/StoredEventReader.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace lumora {

namespace {

const QString allEventsKey = QStringLiteral("savedAllEvents");
const QString activeEventKey = QStringLiteral("savedActiveEvent");
const QString monitoringKey = QStringLiteral("monitoringConfig");
const QString autoLaunchKey = QStringLiteral("autoLaunchEventID");
const QString lastAccountKey = QStringLiteral("lastActiveAccountID");

QString tokenKey(const QString& eventID) {
  return QStringLiteral("ig_token_") + eventID;
}

template <class T>
std::optional<T> decodeStored(const QByteArray& bytes) {
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
  if (parseError.error != QJsonParseError::NoError) return std::nullopt;
  const QJsonValue root = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
  try {
    return decodeJson<T>(root);
  } catch (const DecodeError&) {
    return std::nullopt;
  }
}

template <class T>
std::optional<QByteArray> encodeStored(const T& value) {
  const std::optional<QJsonValue> json = encodeJsonForStorage(value);
  if (!json) return std::nullopt;
  const QJsonDocument document = json->isArray() ? QJsonDocument(json->toArray()) : QJsonDocument(json->toObject());
  return document.toJson(QJsonDocument::Compact);
}

}  // namespace

AppSettings::AppSettings(UserDefaults& defaults, SecureStore& secrets, ValueSources sources, QObject* parent)
    : QObject(parent), defaults_(defaults), secrets_(secrets), sources_(sources), folder_(defaults, QString()) {
  load();
}

AppSettings& AppSettings::shared() {
  static AppSettings& settings = SharedInstances::keep(
      std::unique_ptr<AppSettings>(new AppSettings(UserDefaults::shared(), SecureStore::shared())));
  return settings;
}

void AppSettings::load() {
  moveStoredTokensToKeyring();
  if (const auto monitoring = decodeStored<MonitoringConfig>(defaults_.data(monitoringKey)))
    monitoringConfig_ = *monitoring;

  folder_ = StoredEventFolder(defaults_, currentFolder());
  const FolderRead read = readFolder(folder_);
  QList<BoothEvent> loaded = read.events;
  eventListWasUnreadable_ = read.lostEvents;
  QStringList takenIn;
  if (defaults_.contains(allEventsKey)) {
    takenIn.append(allEventsKey);
    if (loaded.isEmpty()) loaded = takeInStoredList();
  }

  std::optional<BoothEvent> active;
  const QString autoLaunchID = defaults_.string(autoLaunchKey);
  if (!autoLaunchID.isEmpty()) {
    const auto match =
        std::find_if(loaded.cbegin(), loaded.cend(), [&](const BoothEvent& event) { return event.id == autoLaunchID; });
    if (match != loaded.cend()) active = *match;
  }
  if (!active) {
    if (const auto stored = decodeEvent(activeEventKey)) active = hydrated(*stored);
  }
  if (active) {
    activeEvent_ = *active;
  } else {
    // Stored at once: otherwise every restart before the first change would
    // put yet another new event in front of the list.
    activeEvent_ = makeNewEvent();
    storeActiveEvent();
  }

  const bool listHoldsActive =
      std::any_of(loaded.cbegin(), loaded.cend(), [&](const BoothEvent& event) { return event.id == activeEvent_.id; });
  if (loaded.isEmpty())
    loaded = {activeEvent_};
  else if (!listHoldsActive)
    loaded.prepend(activeEvent_);
  allEvents_ = loaded;
  if (!storeEventList()) takenIn.removeAll(allEventsKey);
  takenIn += takeInOtherAccountsLists();
  forgetStoredLists(takenIn);
}

QString AppSettings::currentFolder() const {
  if (!defaults_.contains(lastAccountKey)) return StoredEventFolder::forNoAccount();
  return StoredEventFolder::forAccount(defaults_.string(lastAccountKey));
}

// The list stored whole in the settings file before each event had a file of
// its own, read as it always was: it becomes the current folder's.
QList<BoothEvent> AppSettings::takeInStoredList() {
  QList<BoothEvent> events;
  if (const auto stored = decodeEventList(allEventsKey)) {
    for (const BoothEvent& event : *stored) events.append(hydrated(event));
  } else {
    eventListWasUnreadable_ = true;
    keepAside(allEventsKey, StoredLoss::everything);
  }
  return events;
}

// The other accounts' lists stored whole in the settings file, each into its
// account's folder; the keys taken in. A list still holding a token in clear
// waits for a start where the keyring takes it. A stored copy of the current
// account's list is the list as it was when the booth last left the account:
// the current list replaced it.
QStringList AppSettings::takeInOtherAccountsLists() {
  QStringList takenIn;
  const QString prefix = allEventsKey + u'_';
  const QString currentKey = prefix + defaults_.string(lastAccountKey);
  for (const QString& key : defaults_.keys()) {
    if (!key.startsWith(prefix) || key.contains(QLatin1String("_unreadable_"))) continue;
    StoredEventFolder target(defaults_, StoredEventFolder::forAccount(key.mid(prefix.size())));
    if ((defaults_.contains(lastAccountKey) && key == currentKey) || !target.isEmpty()) {
      takenIn.append(key);
      continue;
    }
    const std::optional<QList<BoothEvent>> events = decodeEventList(key);
    if (!events) {
      keepAside(key, StoredLoss::everything);
      takenIn.append(key);
      continue;
    }
    if (std::any_of(events->cbegin(), events->cend(),
                    [](const BoothEvent& event) { return !event.config.instagramAccessToken.isEmpty(); }))
      continue;
    if (storeList(target, *events)) takenIn.append(key);
  }
  return takenIn;
}

// The keys go once their events are on the disk.
void AppSettings::forgetStoredLists(const QStringList& keys) {
  if (keys.isEmpty() || !defaults_.sync()) return;
  for (const QString& key : keys) defaults_.remove(key);
}

// The folder's events in their stored order, those the order does not name
// after them in their files' order. A file that cannot be read in full is
// kept aside; its event, when one could be read, is written again.
AppSettings::FolderRead AppSettings::readFolder(StoredEventFolder& folder) {
  const QStringList order = folder.order();
  folder.rememberOrder(order);
  FolderRead read;
  QHash<QString, BoothEvent> byID;
  QStringList found;
  for (const StoredEventFolder::File& file : folder.eventFiles()) {
    const StoredEventReader::Single stored =
        file.bytes ? StoredEventReader(readNotes_).readEvent(*file.bytes) : StoredEventReader::Single{};
    const bool ownName = stored.event && file.name == StoredEventFolder::fileName(stored.event->id);
    if (!stored.event || (!ownName && byID.contains(stored.event->id))) {
      read.lostEvents = true;
      keepFileAside(folder, file.name, StoredLoss::events);
      continue;
    }
    if (!ownName)
      folder.removeFile(file.name);
    else if (stored.loss == StoredLoss::none)
      folder.remember(stored.event->id, *file.bytes);
    else
      keepFileAside(folder, file.name, stored.loss);
    if (byID.contains(stored.event->id)) continue;
    byID.insert(stored.event->id, hydrated(*stored.event));
    found.append(stored.event->id);
  }
  for (const QString& id : order + found)
    if (byID.contains(id)) read.events.append(byID.take(id));
  return read;
}

// Copies written before the tokens moved to the keyring hold them in clear, and
// a copy that is only read (the active event, the other accounts' events) is
// never written again by itself: each one gives its tokens to the keyring and
// is written back without them. A copy whose token the keyring did not take
// keeps it until a start where it does.
void AppSettings::moveStoredTokensToKeyring() {
  for (const QString& key : defaults_.keys()) {
    if (key.contains(QLatin1String("_unreadable_"))) continue;
    if (key == activeEventKey || key.startsWith(activeEventKey + u'_')) {
      const std::optional<BoothEvent> stored = decodeEvent(key);
      if (!stored) continue;
      QList<BoothEvent> events{*stored};
      if (!moveTokensToKeyring(events)) continue;
      if (const auto bytes = encodedEvent(events.first())) defaults_.setValue(key, *bytes);
    } else if (key == allEventsKey || key.startsWith(allEventsKey + u'_')) {
      std::optional<QList<BoothEvent>> events = decodeEventList(key);
      if (!events || !moveTokensToKeyring(*events)) continue;
      if (const auto bytes = encodedList(*events)) defaults_.setValue(key, *bytes);
    }
  }
}

// Replaces the events by their copies without tokens when one of them held a
// token and the keyring took every one; false otherwise, the events unchanged.
bool AppSettings::moveTokensToKeyring(QList<BoothEvent>& events) {
  if (std::all_of(events.cbegin(), events.cend(),
                  [](const BoothEvent& event) { return event.config.instagramAccessToken.isEmpty(); }))
    return false;
  QList<BoothEvent> persistable;
  for (const BoothEvent& event : events) {
    if (event.config.instagramAccessToken.isEmpty()) {
      persistable.append(event);
      continue;
    }
    persistable.append(persistableCopy(hydrated(event)));
    if (!keyringTokens_.contains(event.id)) return false;
  }
  events = std::move(persistable);
  return true;
}

BoothEvent AppSettings::makeNewEvent() const {
  return BoothEvent::makeFallback(sources_);
}

// The stored list, or none when it cannot be read at all. A list read only by
// leaving something out is kept aside as it was stored.
std::optional<QList<BoothEvent>> AppSettings::decodeEventList(const QString& key) {
  StoredEventReader::List read = StoredEventReader(readNotes_).readList(defaults_.data(key));
  if (read.events) keepAside(key, read.loss);
  return read.events;
}

std::optional<BoothEvent> AppSettings::decodeEvent(const QString& key) {
  if (!defaults_.contains(key)) return std::nullopt;
  StoredEventReader::Single read = StoredEventReader(readNotes_).readEvent(defaults_.data(key));
  if (read.event) keepAside(key, read.loss);
  return read.event;
}

// Copies stored bytes that could not be read in full to a key of their own, so
// that the next write cannot lose them. Once per key and start: the same bytes
// read again are the same bytes.
void AppSettings::keepAside(const QString& key, StoredLoss loss) {
  if (loss == StoredLoss::none) return;
  const QString kept = key + u'\n' + QString::number(qHash(defaults_.data(key)));
  if (keptAside_.contains(kept)) return;
  keptAside_.insert(kept);
  logKeptAside(loss, defaults_.keepAside(key, sources_.clock.now()));
}

// An event file is moved aside whole; one that cannot even be moved stays
// where it is, and is said to.
void AppSettings::keepFileAside(const StoredEventFolder& folder, const QString& name, StoredLoss loss) {
  const std::optional<QString> moved = defaults_.keepDocumentAside(folder.folder(), name, sources_.clock.now());
  logKeptAside(loss, moved.value_or(defaults_.documentPath(folder.folder(), name)));
}

void AppSettings::logKeptAside(StoredLoss loss, const QString& where) {
  static constexpr std::pair<StoredLoss, const char*> lines[] = {
      {StoredLoss::everything, "⚠️ Événements illisibles, copie conservée sous "},
      {StoredLoss::events, "⚠️ Événements illisibles ignorés, copie conservée sous "},
      {StoredLoss::settings, "⚠️ Réglages illisibles remis par défaut, copie conservée sous "},
      {StoredLoss::templates, "⚠️ Modèles d'impression illisibles ignorés, copie conservée sous "},
  };
  for (const auto& [kind, line] : lines)
    if (kind == loss) logLine(QString::fromUtf8(line) + where);
}

void AppSettings::setLivePreviewFilter(PhotoFilterType filter) {
  if (filter == livePreviewFilter_) return;
  livePreviewFilter_ = filter;
  emit livePreviewFilterChanged();
}

// Every write is stored, so that an unreadable stored value is replaced even
// when it decoded to what is written now.
void AppSettings::setMonitoringConfig(const MonitoringConfig& config) {
  const bool changed = config != monitoringConfig_;
  monitoringConfig_ = config;
  if (const auto bytes = encodeStored(monitoringConfig_)) defaults_.setValue(monitoringKey, *bytes);
  if (changed) emit monitoringConfigChanged();
}

void AppSettings::setActiveEvent(const BoothEvent& event) {
  activeEvent_ = event;
  activeConfigCache_.reset();
  storeActiveEvent();
  emit activeEventChanged();
}

void AppSettings::updateActiveEvent(const std::function<void(BoothEvent&)>& change) {
  BoothEvent event = activeEvent_;
  change(event);
  setActiveEvent(event);
}

void AppSettings::setAllEvents(const QList<BoothEvent>& events) {
  allEvents_ = events;
  storeEventList();
  emit allEventsChanged();
}

void AppSettings::storeActiveEvent() {
  const std::optional<QByteArray> json = encodedEvent(persistableCopy(activeEvent_));
  if (json) defaults_.setValue(activeEventKey, *json);
  const auto entry = std::find_if(allEvents_.cbegin(), allEvents_.cend(),
                                  [&](const BoothEvent& event) { return event.id == activeEvent_.id; });
  if (entry == allEvents_.cend() || *entry == activeEvent_) return;
  allEvents_[entry - allEvents_.cbegin()] = activeEvent_;
  if (json) folder_.storeEvent(activeEvent_.id, *json);
  emit allEventsChanged();
}

// Only the files of the events that changed are written, and only the events
// that changed are encoded again. False when an event could not be encoded:
// its file stays as it was.
bool AppSettings::storeEventList() {
  QList<BoothEvent> persistable;
  for (const BoothEvent& event : allEvents_) persistable.append(persistableCopy(event));
  const bool complete = storeList(folder_, persistable);
  forgetEncodingsOfRemovedEvents();
  return complete;
}

bool AppSettings::storeList(StoredEventFolder& folder, const QList<BoothEvent>& persistable) {
  QList<std::pair<QString, std::optional<QByteArray>>> files;
  for (const BoothEvent& event : persistable) files.append({event.id, encodedEvent(event)});
  folder.store(files);
  return std::all_of(files.cbegin(), files.cend(), [](const auto& file) { return file.second.has_value(); });
}

std::optional<QByteArray> AppSettings::encodedList(const QList<BoothEvent>& persistable) {
  QByteArray bytes = "[";
  for (qsizetype i = 0; i < persistable.size(); ++i) {
    const auto json = encodedEvent(persistable[i]);
    if (!json) return std::nullopt;
    if (i > 0) bytes += ',';
    bytes += *json;
  }
  bytes += ']';
  return bytes;
}

std::optional<QByteArray> AppSettings::encodedEvent(const BoothEvent& persistable) {
  const auto cached = encodedEvents_.constFind(persistable.id);
  if (cached != encodedEvents_.cend() && cached->event == persistable) return cached->json;
  const auto json = encodeStored(persistable);
  if (json) encodedEvents_.insert(persistable.id, {persistable, *json});
  return json;
}

void AppSettings::forgetEncodingsOfRemovedEvents() {
  if (encodedEvents_.size() <= allEvents_.size() + 1) return;
  QHash<QString, EncodedEvent> kept;
  for (const BoothEvent& event : allEvents_)
    if (encodedEvents_.contains(event.id)) kept.insert(event.id, encodedEvents_.value(event.id));
  if (encodedEvents_.contains(activeEvent_.id)) kept.insert(activeEvent_.id, encodedEvents_.value(activeEvent_.id));
  encodedEvents_ = std::move(kept);
}

BoothEvent AppSettings::persistableCopy(const BoothEvent& event) {
  const QString& token = event.config.instagramAccessToken;
  const auto known = keyringTokens_.constFind(event.id);
  const bool unchanged = known != keyringTokens_.cend() && *known == token;
  const bool unknownAndEmpty = known == keyringTokens_.cend() && token.isEmpty();
  if (!unchanged && !unknownAndEmpty) {
    if (secrets_.save(token, tokenKey(event.id)))
      keyringTokens_.insert(event.id, token);
    else
      keyringTokens_.remove(event.id);
  }
  BoothEvent copy = event;
  copy.config.instagramAccessToken.clear();
  return copy;
}

BoothEvent AppSettings::hydrated(const BoothEvent& event) {
  const SecureConfigStore::Lookup lookup = secrets_.get(tokenKey(event.id));
  BoothEvent result = event;
  switch (lookup.state) {
    case SecureConfigStore::Lookup::State::found:
      result.config.instagramAccessToken = lookup.value;
      keyringTokens_.insert(event.id, lookup.value);
      break;
    case SecureConfigStore::Lookup::State::absent:
      keyringTokens_.insert(event.id, QString());
      break;
    case SecureConfigStore::Lookup::State::unknown:
      keyringTokens_.remove(event.id);
      break;
  }
  return result;
}

// Each account's events stay in its own folder: switching changes the folder
// written to, and brings the account's active event and auto-launch back.
void AppSettings::switchAccount(const QString& accountID) {
  const bool hadAccount = defaults_.contains(lastAccountKey);
  const QString previous = defaults_.string(lastAccountKey);
  if (hadAccount && previous == accountID) return;

  if (hadAccount) {
    if (defaults_.contains(activeEventKey))
      defaults_.setValue(activeEventKey + u'_' + previous, defaults_.data(activeEventKey));
    defaults_.setValue(autoLaunchKey + u'_' + previous, defaults_.string(autoLaunchKey));
  }

  const QString accountActiveKey = activeEventKey + u'_' + accountID;
  StoredEventFolder own(defaults_, StoredEventFolder::forAccount(accountID));
  const QList<BoothEvent> ownEvents = readFolder(own).events;
  if (!ownEvents.isEmpty()) {
    folder_ = std::move(own);
    std::optional<BoothEvent> active = decodeEvent(accountActiveKey);
    const bool activeInList = active && std::any_of(ownEvents.cbegin(), ownEvents.cend(),
                                                    [&](const BoothEvent& event) { return event.id == active->id; });
    if (activeInList) {
      defaults_.setValue(activeEventKey, defaults_.data(accountActiveKey));
      active = hydrated(*active);
    } else {
      active.reset();
    }
    adoptEventList(ownEvents, active);
    defaults_.setValue(autoLaunchKey, defaults_.string(autoLaunchKey + u'_' + accountID));
  } else if (!hadAccount) {
    // The first sign-in ever keeps the events made before it, as the account's.
    const QList<BoothEvent> events = allEvents_;
    const BoothEvent active = activeEvent_;
    folder_.removeAll();
    folder_ = std::move(own);
    adoptEventList(events, active);
  } else {
    folder_ = std::move(own);
    const BoothEvent fresh = makeNewEvent();
    setAllEvents({fresh});
    setActiveEvent(fresh);
    defaults_.remove(autoLaunchKey);
  }
  defaults_.setValue(lastAccountKey, accountID);
}

void AppSettings::adoptEventList(const QList<BoothEvent>& events, const std::optional<BoothEvent>& active) {
  setAllEvents(events);
  setActiveEvent(active ? *active : events.first());
}

QVariantMap AppSettings::activeConfig() const {
  if (!activeConfigCache_) {
    const std::optional<QJsonValue> json = encodeJsonForStorage(activeEvent_.config);
    activeConfigCache_ = json ? json->toObject().toVariantMap() : QVariantMap();
    // The screens learn only whether a token is stored, never the token.
    if (activeConfigCache_->contains(QStringLiteral("instagramAccessToken")))
      activeConfigCache_->insert(QStringLiteral("instagramAccessToken"), QString());
    // Nor the codes of the lock screen and the recovery menu: their fields only learn whether one is set.
    for (const QLatin1String block : {QLatin1String("lockscreen"), QLatin1String("recoveryMenu")}) {
      QVariantMap codes = activeConfigCache_->value(block).toMap();
      if (!codes.contains(QStringLiteral("pinCode"))) continue;
      codes.insert(QStringLiteral("pinCode"), QString());
      activeConfigCache_->insert(block, codes);
    }
  }
  return *activeConfigCache_;
}

QVariant AppSettings::configValue(const QString& key) const {
  return activeConfig().value(key);
}

bool AppSettings::setConfigValue(const QString& key, const QVariant& value) {
  BoothEvent event = activeEvent_;
  try {
    if (!decodeFieldByKey(event.config, key, QJsonValue::fromVariant(value))) return false;
  } catch (const DecodeError& error) {
    logLine(QStringLiteral("⚠️ Réglage refusé : %1 (%2)").arg(key, error.description()));
    return false;
  }
  setActiveEvent(event);
  return true;
}

}  // namespace lumora

#include "moc_AppSettings.cpp"
