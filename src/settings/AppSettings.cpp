#include "settings/AppSettings.h"

#include "core/Log.h"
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
    : QObject(parent), defaults_(defaults), secrets_(secrets), sources_(sources) {
  load();
}

AppSettings& AppSettings::shared() {
  static AppSettings settings(UserDefaults::shared(), SecureStore::shared());
  return settings;
}

void AppSettings::load() {
  moveStoredTokensToKeyring();
  if (const auto monitoring = decodeStored<MonitoringConfig>(defaults_.data(monitoringKey)))
    monitoringConfig_ = *monitoring;

  QList<BoothEvent> loaded;
  if (defaults_.contains(allEventsKey)) {
    if (const auto events = decodeEventList(allEventsKey)) {
      for (const BoothEvent& event : *events) loaded.append(hydrated(event));
    } else {
      eventListWasUnreadable_ = true;
      keepAside(allEventsKey, StoredLoss::everything);
    }
  }

  std::optional<BoothEvent> active;
  const QString autoLaunchID = defaults_.string(autoLaunchKey);
  if (!autoLaunchID.isEmpty()) {
    const auto match = std::find_if(loaded.cbegin(), loaded.cend(),
                                    [&](const BoothEvent& event) { return event.id == autoLaunchID; });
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

  const bool listHoldsActive = std::any_of(loaded.cbegin(), loaded.cend(),
                                           [&](const BoothEvent& event) { return event.id == activeEvent_.id; });
  if (loaded.isEmpty())
    loaded = {activeEvent_};
  else if (!listHoldsActive)
    loaded.prepend(activeEvent_);
  setAllEvents(loaded);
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
  const QString backupKey = defaults_.keepAside(key, sources_.clock.now());
  const char* line = nullptr;
  switch (loss) {
    case StoredLoss::none: return;
    case StoredLoss::everything: line = "⚠️ Événements illisibles, copie conservée sous "; break;
    case StoredLoss::events: line = "⚠️ Événements illisibles ignorés, copie conservée sous "; break;
    case StoredLoss::settings: line = "⚠️ Réglages illisibles remis par défaut, copie conservée sous "; break;
    case StoredLoss::templates: line = "⚠️ Modèles d'impression illisibles ignorés, copie conservée sous "; break;
  }
  logLine(QString::fromUtf8(line) + backupKey);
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
  if (const auto bytes = encodedEvent(persistableCopy(activeEvent_))) defaults_.setValue(activeEventKey, *bytes);
  const auto entry = std::find_if(allEvents_.cbegin(), allEvents_.cend(),
                                  [&](const BoothEvent& event) { return event.id == activeEvent_.id; });
  if (entry == allEvents_.cend() || *entry == activeEvent_) return;
  QList<BoothEvent> events = allEvents_;
  events[entry - allEvents_.cbegin()] = activeEvent_;
  setAllEvents(events);
}

// The list is written whole at every change, but only the events that changed
// are encoded again: a change costs about the same with fifty events as with one.
void AppSettings::storeEventList() {
  QList<BoothEvent> persistable;
  for (const BoothEvent& event : allEvents_) persistable.append(persistableCopy(event));
  const std::optional<QByteArray> bytes = encodedList(persistable);
  if (!bytes) return;
  defaults_.setValue(allEventsKey, *bytes);
  forgetEncodingsOfRemovedEvents();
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
    case SecureConfigStore::Lookup::State::absent: keyringTokens_.insert(event.id, QString()); break;
    case SecureConfigStore::Lookup::State::unknown: keyringTokens_.remove(event.id); break;
  }
  return result;
}

void AppSettings::switchAccount(const QString& accountID) {
  const bool hadAccount = defaults_.contains(lastAccountKey);
  const QString previous = defaults_.string(lastAccountKey);
  if (hadAccount && previous == accountID) return;

  if (hadAccount) {
    if (defaults_.contains(allEventsKey)) defaults_.setValue(allEventsKey + u'_' + previous, defaults_.data(allEventsKey));
    if (defaults_.contains(activeEventKey))
      defaults_.setValue(activeEventKey + u'_' + previous, defaults_.data(activeEventKey));
    defaults_.setValue(autoLaunchKey + u'_' + previous, defaults_.string(autoLaunchKey));
  }

  const QString accountEventsKey = allEventsKey + u'_' + accountID;
  const QString accountActiveKey = activeEventKey + u'_' + accountID;
  std::optional<QList<BoothEvent>> ownEvents;
  if (defaults_.contains(accountEventsKey)) {
    ownEvents = decodeEventList(accountEventsKey);
    if (!ownEvents) keepAside(accountEventsKey, StoredLoss::everything);
  }

  if (ownEvents && !ownEvents->isEmpty()) {
    QList<BoothEvent> events;
    for (const BoothEvent& event : *ownEvents) events.append(hydrated(event));
    defaults_.setValue(allEventsKey, defaults_.data(accountEventsKey));
    std::optional<BoothEvent> active = decodeEvent(accountActiveKey);
    const bool activeInList = active && std::any_of(events.cbegin(), events.cend(), [&](const BoothEvent& event) {
                                return event.id == active->id;
                              });
    if (activeInList) {
      defaults_.setValue(activeEventKey, defaults_.data(accountActiveKey));
      active = hydrated(*active);
    } else {
      active.reset();
    }
    adoptEventList(events, active);
    defaults_.setValue(autoLaunchKey, defaults_.string(autoLaunchKey + u'_' + accountID));
  } else {
    std::optional<QList<BoothEvent>> plainEvents;
    if (!hadAccount && defaults_.contains(allEventsKey)) {
      plainEvents = decodeEventList(allEventsKey);
      if (!plainEvents) keepAside(allEventsKey, StoredLoss::everything);
    }
    if (plainEvents && !plainEvents->isEmpty()) {
      QList<BoothEvent> events;
      for (const BoothEvent& event : *plainEvents) events.append(hydrated(event));
      std::optional<BoothEvent> active = decodeEvent(activeEventKey);
      if (active) active = hydrated(*active);
      adoptEventList(events, active);
    } else {
      const BoothEvent fresh = makeNewEvent();
      setAllEvents({fresh});
      setActiveEvent(fresh);
      defaults_.remove(autoLaunchKey);
    }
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
