/*
 * Publishes booth events to the account's storage, lists them, imports them back and deletes them.
 * A published event is an event.json document, a flat assets folder beside it and a row of
 * event_bundles, which the listing reads. Upload and import each keep their state in a shared
 * object that passes from one reply handler to the next, move one file at a time and end through
 * its done handler, which also lowers the syncing flag. The order of the steps matters: a
 * publication writes assets, then document, then row, and a deletion removes the row last.
 */
#include "cloud/EventCloudManager.h"

#include "cloud/AuthManager.h"
#include "cloud/backend/BackendClient.h"
#include "cloud/backend/RestQuery.h"
#include "cloud/backend/SupabaseManager.h"
#include "core/DecodeError.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/SharedInstances.h"
#include "settings/EventBundle.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QUuid>

namespace lumora {
namespace {

const QString cacheSeconds = QStringLiteral("3600");

// Used for writing the document, reading it back and filling the row's dates, so the three must
// keep the same coding.
CodingContext isoDates() {
  CodingContext context;
  context.dates = DateCoding::Iso8601;
  return context;
}

// QUuid::fromString also accepts the form in braces, 38 characters long; the size test leaves only
// the plain 36-character one. Text that does not parse gives a null UUID and fails too.
bool isUuidText(const QString& text) {
  return text.size() == 36 && !QUuid::fromString(text).isNull();
}

// Goes through the JSON encoder rather than QDateTime, so a date in the row reads exactly as it
// does in the document.
QString isoText(const Instant& instant) {
  return encodeJson(instant, isoDates()).toString();
}

std::optional<Instant> instantFrom(const QJsonValue& value) {
  if (!value.isString()) return std::nullopt;
  const QDateTime dateTime = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
  if (!dateTime.isValid()) return std::nullopt;
  return Instant::fromDateTime(dateTime);
}

// Every column is required: one unreadable row makes the whole list unreadable.
std::optional<QList<CloudBoothEvent>> cloudEventsFrom(const QJsonValue& answer) {
  if (!answer.isArray()) return std::nullopt;
  QList<CloudBoothEvent> events;
  for (const QJsonValue& value : answer.toArray()) {
    // A value that is not an object becomes an empty one, whose columns are undefined and fail the
    // type tests below.
    const QJsonObject row = value.toObject();
    const auto date = instantFrom(row.value(u"event_date"));
    const auto modified = instantFrom(row.value(u"modified_at"));
    const QJsonValue id = row.value(u"event_id"), name = row.value(u"name"), count = row.value(u"asset_count"),
                     size = row.value(u"total_size");
    if (!id.isString() || !name.isString() || !date || !modified || !count.isDouble() || !size.isDouble())
      return std::nullopt;
    events.append({id.toString(), name.toString(), *date, *modified, count.toInteger(), size.toInteger()});
  }
  return events;
}

qint64 sumOfSizes(const QList<CloudBoothEvent>& events) {
  qint64 sum = 0;
  for (const auto& event : events) sum += event.uploadSize;
  return sum;
}

// Dresses a local file problem as a BackendError, so that it fits in Failure and describe()
// returns its text like that of a backend answer.
BackendError fileError(const QString& description) {
  return BackendError{0, {}, description};
}

}  // namespace

// The state of one upload, kept alive by the reply handlers that hold its shared_ptr. The mapping
// stays whole while pending shrinks, because the document, the asset count and the search for
// stale files need the names of files already sent.
struct EventCloudManager::Publication {
  BoothEvent event;
  QString user;
  QString base;
  AssetMapping mapping;
  QList<std::pair<QString, QString>> pending;  // (local path, name) still to send
  qint64 assetBytes = 0;
  Done done;
};

// The state of one import: base is the bundle's place in storage, folder the local directory its
// files are written to, and pending the names still to fetch.
struct EventCloudManager::Import {
  EventBundle bundle;
  QString base;
  QString folder;
  QStringList pending;
  Imported done;
};

// Only fileTooLarge reads fileName; the other kinds are built with an empty one.
QString EventCloudManager::LibraryError::description() const {
  switch (kind) {
    case Kind::fileTooLarge:
      return Lumora::tr("Le fichier « %1 » dépasse 100 Mo et ne peut pas être envoyé.").arg(fileName);
    case Kind::notSignedIn:
      return Lumora::tr("Connectez-vous à votre compte Lumora pour synchroniser vos événements.");
    case Kind::fileNotFound:
      return Lumora::tr("L'événement est introuvable dans le cloud.");
    case Kind::bundleCorrupted:
      return Lumora::tr("Le bundle d'événement est corrompu ou illisible.");
  }
  return {};
}

QString EventCloudManager::describe(const Failure& failure) {
  if (const auto* library = std::get_if<LibraryError>(&failure)) return library->description();
  // std::get throws when the variant holds something else, so a further alternative in Failure
  // needs its own branch before this line.
  return std::get<BackendError>(failure).description;
}

// The account is given as a function and not as a value, because it can change during the
// manager's life; userID() asks it again at each operation.
EventCloudManager::EventCloudManager(BackendClient& backend, std::function<std::optional<QString>()> accountID,
                                     QString picturesFolder, QObject* parent)
    : QObject(parent),
      backend_(backend),
      accountID_(std::move(accountID)),
      picturesFolder_(std::move(picturesFolder)) {}

EventCloudManager::~EventCloudManager() = default;

EventCloudManager& EventCloudManager::shared() {
  static EventCloudManager& manager = SharedInstances::keep(std::unique_ptr<EventCloudManager>(new EventCloudManager(
      SupabaseManager::shared().client(),
      []() -> std::optional<QString> {
        const auto& user = AuthManager::shared().currentUser();
        if (!user) return std::nullopt;
        return user->id;
      },
      QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))));
  return manager;
}

// An id that is not a UUID counts as signed out. Lower case gives one spelling to the first
// segment of the storage paths and to the row's user_id, whatever case the account source uses.
std::optional<QString> EventCloudManager::userID() const {
  const auto id = accountID_();
  if (!id || !isUuidText(*id)) return std::nullopt;
  return id->toLower();
}

// To be called again when the account may have changed. Signing out empties the list, which also
// brings storageUsed_ back to 0 through setCloudEvents.
void EventCloudManager::checkAvailability() {
  const bool available = userID().has_value();
  if (available != isAvailable_) {
    isAvailable_ = available;
    emit isAvailableChanged();
  }
  if (available) {
    refreshCloudEvents();
  } else {
    setCloudEvents({});
  }
}

// Reads the rows, then the account's storage figures. The done handler gets no error: a failure is
// only logged and the list already shown stays, so a publication that ends with a refresh still
// counts as successful.
void EventCloudManager::refreshCloudEvents(std::function<void()> done) {
  const auto finish = [this, done](const std::optional<QString>& error) {
    if (error) logLine(QStringLiteral("☁️ Liste des événements indisponible : ") + *error);
    setSyncing(false);
    if (done) done();
  };
  if (!userID()) {
    if (done) done();
    return;
  }
  setSyncing(true);
  RestQuery query(QStringLiteral("event_bundles"));
  query.select(QStringLiteral("event_id, name, event_date, modified_at, asset_count, total_size"))
      .order(QStringLiteral("modified_at"), false, RestQuery::Nulls::last);
  backend_.select(query, [this, finish](const BackendClient::Reply& reply) {
    if (!reply.ok()) return finish(reply.error->description);
    auto events = cloudEventsFrom(reply.json());
    if (!events) return finish(QStringLiteral("réponse illisible"));
    setCloudEvents(std::move(*events));
    // Asked after the list is set, so a failure here leaves the fresh list in place and only the
    // figures stay as they were.
    backend_.rpc(QStringLiteral("my_storage_status"), [this, finish](const BackendClient::Reply& status) {
      if (!status.ok()) return finish(status.error->description);
      const QJsonArray rows = status.json().toArray();
      // An empty answer keeps the previous figures, while a column missing from the row reads as
      // 0.
      if (!rows.isEmpty()) {
        const QJsonObject row = rows.first().toObject();
        setAccountFigures(row.value(u"used_bytes").toInteger(), row.value(u"quota_bytes").toInteger());
      }
      finish(std::nullopt);
    });
  });
}

void EventCloudManager::listFiles(const QString& folder,
                                  std::function<void(const QStringList&, const std::optional<BackendError>&)> done) {
  BackendClient::ListOptions options;
  options.prefix = folder;
  options.limit = maxListedEntries;
  backend_.listObjects(bucket, options, [done](const BackendClient::Reply& reply) {
    if (!reply.ok()) return done({}, reply.error);
    QStringList names;
    for (const QJsonValue& entry : reply.json().toArray()) {
      const QJsonObject object = entry.toObject();
      // Storage listings give folders as entries without an id, so this test keeps files only. The
      // names come back relative to the folder, and callers put the prefix in front again.
      if (!object.value(u"id").isNull() && !object.value(u"id").isUndefined())
        names.append(object.value(u"name").toString());
    }
    done(names, std::nullopt);
  });
}

QByteArray EventCloudManager::encodeDocument(const BoothEvent& event, const AssetMapping& mapping,
                                             Instant modifiedDate) {
  // rewriteToRelative works on a copy, so clearing the access token below keeps it out of the
  // stored document without touching the booth's own event.
  EventBundle bundle{event.id, event.name, event.date, modifiedDate, rewriteToRelative(event.config, mapping)};
  bundle.config.instagramAccessToken.clear();
  const QJsonValue json = encodeJson(bundle, isoDates());
  return QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact);
}

// Prepares the whole publication before the first request: account, storage prefix, names and
// sizes. The pending list it fills is then consumed by publishAssets, which hands over to
// publishDocument.
void EventCloudManager::upload(const BoothEvent& event, Done done) {
  const auto user = userID();
  if (!user) return done(LibraryError{LibraryError::Kind::notSignedIn, {}});
  setSyncing(true);
  auto publication = std::make_shared<Publication>();
  publication->event = event;
  publication->user = *user;
  publication->base = bundlePath(*user, event.id);
  const QStringList paths = publishableAssets(event);
  // Names are made storage-safe and unique: "Été 1.png" becomes "Ete_1.png", and two files called
  // "logo.png" in different folders become "logo.png" and "logo_2.png".
  publication->mapping = buildAssetMapping(paths);
  // Sizes from the file system alone: nothing is sent when one file is too big.
  for (const QString& path : paths) {
    const QFileInfo info(path);
    // A file of exactly maxAssetBytes passes. The flag is lowered by hand here because the wrapper
    // that does it is only installed after the loop.
    if (info.size() > maxAssetBytes) {
      setSyncing(false);
      return done(LibraryError{LibraryError::Kind::fileTooLarge, info.fileName()});
    }
    publication->assetBytes += info.size();
    publication->pending.append({path, publication->mapping.value(path)});
  }
  publication->done = [this, done](const std::optional<Failure>& failure) {
    setSyncing(false);
    done(failure);
  };
  publishAssets(publication);
}

QStringList EventCloudManager::publishableAssets(const BoothEvent& event) const {
  QStringList paths = collectAssetPaths(event.config);
  // A file that may not be published does not fail the upload: it is logged and dropped before the
  // mapping is built, so it gets no name and counts neither in asset_count nor in total_size.
  paths.removeIf([&](const QString& path) {
    if (isPublishable(path, event, picturesFolder_)) return false;
    logLine(QStringLiteral("☁️ Fichier hors des dossiers de l'événement, non publié : ") + path);
    return true;
  });
  return paths;
}

// Sends one file and calls itself again from the reply until none is left. The first failure ends
// the publication before the document and the row are touched; files already sent stay in storage.
void EventCloudManager::publishAssets(std::shared_ptr<Publication> publication) {
  if (publication->pending.isEmpty()) return publishDocument(publication);
  const auto [path, name] = publication->pending.takeFirst();
  BackendClient::StorageUploadOptions options{cacheSeconds, QMimeDatabase().mimeTypeForFile(path).name(), true};
  backend_.uploadFile(bucket, publication->base + QStringLiteral("/assets/") + name, path, options,
                      [this, publication](const BackendClient::Reply& reply) {
                        if (!reply.ok()) return publication->done(*reply.error);
                        publishAssets(publication);
                      });
}

// The previous bundle stays readable until the new document and its row are
// in place: stale assets go last.
void EventCloudManager::publishDocument(std::shared_ptr<Publication> publication) {
  // Taken once, so that the document's modification date and the row's modified_at are the same
  // instant.
  const Instant now = Instant::fromDateTime(QDateTime::currentDateTimeUtc());
  const QByteArray document = encodeDocument(publication->event, publication->mapping, now);
  BackendClient::StorageUploadOptions options{cacheSeconds, QStringLiteral("application/json"), true};
  // The size is captured because the row needs it after the document is gone: a document of 2,000
  // bytes with assets of 5,000,000 and 1,000,000 gives a total_size of 6,002,000.
  backend_.uploadObject(
      bucket, publication->base + QStringLiteral("/event.json"), document, options,
      [this, publication, now, size = document.size()](const BackendClient::Reply& stored) {
        if (!stored.ok()) return publication->done(*stored.error);
        const QJsonObject row{{QStringLiteral("user_id"), publication->user},
                              {QStringLiteral("event_id"), publication->event.id},
                              {QStringLiteral("name"), publication->event.name},
                              {QStringLiteral("event_date"), isoText(publication->event.date)},
                              {QStringLiteral("modified_at"), isoText(now)},
                              {QStringLiteral("asset_count"), publication->mapping.size()},
                              {QStringLiteral("total_size"), size + publication->assetBytes}};
        // Publishing the same event again updates its row instead of adding a second one, since
        // the conflict is decided on the account and the event together.
        backend_.upsert(
            QStringLiteral("event_bundles"), QJsonArray{row}, {.onConflict = QStringLiteral("user_id,event_id")},
            [this, publication](const BackendClient::Reply& written) {
              if (!written.ok()) return publication->done(*written.error);
              const QString assets = publication->base + QStringLiteral("/assets");
              listFiles(assets, [this, publication, assets](const QStringList& existing,
                                                            const std::optional<BackendError>& error) {
                if (error) return publication->done(*error);
                QSet<QString> kept;
                // Iterating a QHash yields its values, here the storage names and not the local
                // paths. With "logo.png" in the mapping and "logo.png" and "old.png" in storage,
                // only "old.png" is stale.
                for (const QString& name : publication->mapping) kept.insert(name);
                QStringList stale;
                for (const QString& name : existing)
                  if (!kept.contains(name)) stale.append(assets + u'/' + name);
                // The publication's done handler waits for the refresh, so the caller is answered
                // after the new row has been asked for.
                const auto refresh = [this, publication] {
                  refreshCloudEvents([publication] { publication->done(std::nullopt); });
                };
                if (stale.isEmpty()) return refresh();
                backend_.removeObjects(bucket, stale, [publication, refresh](const BackendClient::Reply& removed) {
                  if (!removed.ok()) return publication->done(*removed.error);
                  refresh();
                });
              });
            });
      });
}

// Fetches and checks the document, then its files, and hands the finished event to the handler;
// adding it to the booth's events is left to the caller.
void EventCloudManager::importEvent(const QString& id, Imported done) {
  const auto user = userID();
  if (!user) return done(std::nullopt, LibraryError{LibraryError::Kind::notSignedIn, {}});
  setSyncing(true);
  const Imported finish = [this, done](const std::optional<BoothEvent>& event, const std::optional<Failure>& failure) {
    setSyncing(false);
    done(event, failure);
  };
  // The id names a local folder: only a UUID text may.
  if (!isUuidText(id)) return finish(std::nullopt, LibraryError{LibraryError::Kind::bundleCorrupted, {}});
  auto import = std::make_shared<Import>();
  import->base = bundlePath(*user, id);
  import->done = finish;
  backend_.downloadObject(
      bucket, import->base + QStringLiteral("/event.json"), [this, import, id](const BackendClient::Reply& reply) {
        if (!reply.ok()) return import->done(std::nullopt, LibraryError{LibraryError::Kind::fileNotFound, {}});
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(reply.body, &parseError);
        try {
          // Thrown inside the try so that text that is not JSON and JSON that does not fit
          // EventBundle end in the same answer.
          if (parseError.error != QJsonParseError::NoError) throw DecodeError(DecodeErrorKind::DataCorrupted, {}, {});
          import->bundle = decodeJson<EventBundle>(document.object(), isoDates());
        } catch (const DecodeError&) {
          return import->done(std::nullopt, LibraryError{LibraryError::Kind::bundleCorrupted, {}});
        }
        // The returned event takes its id from the document while its files go to the folder named
        // after the requested id, so the two must agree. The comparison is exact, letter case
        // included.
        if (import->bundle.id != id)
          return import->done(std::nullopt, LibraryError{LibraryError::Kind::bundleCorrupted, {}});
        // Created only once the document has been accepted, so a missing or unreadable bundle
        // leaves no empty folder behind.
        const auto folder = localImportDirectory(id);
        if (!folder)
          return import->done(std::nullopt,
                              fileError(Lumora::tr("Impossible de créer le dossier des fichiers importés.")));
        import->folder = *folder;
        listFiles(import->base + QStringLiteral("/assets"),
                  [this, import](const QStringList& names, const std::optional<BackendError>& error) {
                    if (error) return import->done(std::nullopt, *error);
                    import->pending = names;
                    downloadAssets(import);
                  });
      });
}

// Fetches one file per call and is called again from the reply. Names come from the cloud and
// become local file names, so those that are not plain are logged and skipped: with ".." and
// "logo.png" pending, only "logo.png" is requested.
void EventCloudManager::downloadAssets(std::shared_ptr<Import> import) {
  while (!import->pending.isEmpty() && !isPlainAssetName(import->pending.first()))
    logLine(QStringLiteral("☁️ Fichier du bundle ignoré : ") + import->pending.takeFirst());
  // Must follow the loop, which may have dropped the last pending names.
  if (import->pending.isEmpty()) {
    const EventBundle& bundle = import->bundle;
    // The paths are rewritten only now because rewriteToAbsolute keeps a value only if its file
    // exists in the folder; run before the downloads, it would clear the assets of a first import.
    return import->done(
        BoothEvent{bundle.id, bundle.name, bundle.date, rewriteToAbsolute(bundle.config, import->folder)},
        std::nullopt);
  }
  const QString name = import->pending.takeFirst();
  backend_.downloadObject(
      bucket, import->base + QStringLiteral("/assets/") + name,
      [this, import, name](const BackendClient::Reply& reply) {
        if (!reply.ok()) return import->done(std::nullopt, *reply.error);
        // QSaveFile writes to a temporary file and replaces the target at commit, so a failed or
        // short write leaves a file from an earlier import whole.
        QSaveFile file(QDir(import->folder).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(reply.body) != reply.body.size() || !file.commit())
          return import->done(std::nullopt, fileError(file.errorString()));
        downloadAssets(import);
      });
}

void EventCloudManager::deleteCloudEvent(const QString& id, Done done) {
  const auto user = userID();
  if (!user) return done(LibraryError{LibraryError::Kind::notSignedIn, {}});
  removeBundle(*user, id, [this, id, done](const std::optional<Failure>& failure) {
    if (!failure) {
      // The list is copied when the answer arrives, not when the deletion starts, so a refresh
      // that ended in between is not undone. setCloudEvents then recomputes the storage used
      // without another request.
      QList<CloudBoothEvent> remaining = cloudEvents_;
      remaining.removeIf([&](const CloudBoothEvent& event) { return event.id == id; });
      setCloudEvents(std::move(remaining));
    }
    done(failure);
  });
}

// Lists the assets first, since the objects are removed by full path. The row goes last: if
// removing the objects fails, the event is still listed and the deletion can be repeated.
void EventCloudManager::removeBundle(const QString& user, const QString& eventID, Done done) {
  const QString base = bundlePath(user, eventID);
  listFiles(base + QStringLiteral("/assets"),
            [this, base, user, eventID, done](const QStringList& names, const std::optional<BackendError>& error) {
              if (error) return done(*error);
              // The document is put in unconditionally, so the removal never gets an empty list,
              // even for an event without assets.
              QStringList paths{base + QStringLiteral("/event.json")};
              for (const QString& name : names) paths.append(base + QStringLiteral("/assets/") + name);
              backend_.removeObjects(bucket, paths, [this, user, eventID, done](const BackendClient::Reply& removed) {
                if (!removed.ok()) return done(*removed.error);
                RestQuery rows(QStringLiteral("event_bundles"));
                rows.eq(QStringLiteral("user_id"), user).eq(QStringLiteral("event_id"), eventID);
                backend_.remove(rows, {}, [done](const BackendClient::Reply& deleted) {
                  if (!deleted.ok()) return done(*deleted.error);
                  done(std::nullopt);
                });
              });
            });
}

void EventCloudManager::setSyncing(bool syncing) {
  if (syncing == isSyncing_) return;
  isSyncing_ = syncing;
  emit isSyncingChanged();
}

void EventCloudManager::setCloudEvents(QList<CloudBoothEvent> events) {
  // Summed before the list is moved into the member, which would leave nothing to count.
  const qint64 used = sumOfSizes(events);
  if (events != cloudEvents_) {
    cloudEvents_ = std::move(events);
    emit cloudEventsChanged();
  }
  // Compared apart from the list, because one can change without the other: replacing events of
  // 300 and 700 bytes by a single one of 1,000 changes the list but not the total.
  if (used != storageUsed_) {
    storageUsed_ = used;
    emit storageUsedChanged();
  }
}

// These figures come from the backend's status call and cover the account, whereas storageUsed_ is
// only the sum of the listed bundles. Each one notifies on its own change.
void EventCloudManager::setAccountFigures(qint64 used, qint64 quota) {
  if (used != accountUsed_) {
    accountUsed_ = used;
    emit accountUsedChanged();
  }
  if (quota != accountQuota_) {
    accountQuota_ = quota;
    emit accountQuotaChanged();
  }
}

}  // namespace lumora

#include "moc_EventCloudManager.cpp"
