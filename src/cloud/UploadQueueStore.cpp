/*
 * Keeps the upload queue, the public links, their uploaders and a few named values in an SQLite
 * file. Changes go through write(), which wraps them in one transaction, so a group of them is
 * stored whole or not at all. The helpers above the class run single statements and rely on that
 * transaction. When the file cannot be opened, connection_ stays empty: reads then give nothing
 * and writes return false.
 */
#include "cloud/UploadQueueStore.h"

#include "core/Log.h"

#include <QFile>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace lumora {

namespace {

// Run in this order at each opening; IF NOT EXISTS lets the statements pass over tables that are
// already there. The seq columns carry the order of the queue and the age of the links, and
// AUTOINCREMENT never hands out a used number again.
const char* const schema[] = {
    "PRAGMA journal_mode=WAL",
    // A process killed after a commit keeps it; only a power cut may lose the last ones.
    "PRAGMA synchronous=NORMAL",
    "CREATE TABLE IF NOT EXISTS jobs (seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, "
    "record TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS links (seq INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT NOT NULL UNIQUE, "
    "link TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS uploaders (path TEXT PRIMARY KEY, account TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS store_values (name TEXT PRIMARY KEY, value BLOB NOT NULL)",
};

const QString adoptedMark = QStringLiteral("adoptedSettings");
const QString nameKeyName = QStringLiteral("nameKey");
const QString largestAcceptedName = QStringLiteral("largestAccepted");
constexpr int nameKeyBytes = 32;

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QSqlQuery prepared(const QString& connection, const char* text) {
  // The connection is found by name, and false keeps Qt from opening it as a side effect.
  QSqlQuery query(QSqlDatabase::database(connection, false));
  query.prepare(QString::fromLatin1(text));
  return query;
}

// Updates the record in place when the id exists, so a job whose status or retry count changed
// keeps its seq and its place in the queue. INSERT OR REPLACE would move it to the end.
bool putJob(const QString& connection, const SyncJob& job) {
  QSqlQuery query = prepared(connection,
                             "INSERT INTO jobs (id, record) VALUES (?, ?) "
                             "ON CONFLICT (id) DO UPDATE SET record = excluded.record");
  query.addBindValue(job.id.toString(QUuid::WithoutBraces));
  query.addBindValue(QString::fromUtf8(QJsonDocument(toJson(job)).toJson(QJsonDocument::Compact)));
  return query.exec();
}

bool removeJob(const QString& connection, const QUuid& id) {
  QSqlQuery query = prepared(connection, "DELETE FROM jobs WHERE id = ?");
  query.addBindValue(id.toString(QUuid::WithoutBraces));
  return query.exec();
}

bool putLink(const QString& connection, const UploadQueueStore::Link& link) {
  // A replaced row takes a new sequence number: the link is the newest again.
  QSqlQuery query = prepared(connection, "INSERT OR REPLACE INTO links (path, link) VALUES (?, ?)");
  query.addBindValue(link.first);
  query.addBindValue(link.second);
  return query.exec();
}

bool putValue(const QString& connection, const QString& name, const QByteArray& value) {
  QSqlQuery query = prepared(connection, "INSERT OR REPLACE INTO store_values (name, value) VALUES (?, ?)");
  query.addBindValue(name);
  query.addBindValue(value);
  return query.exec();
}

// Drops the link and the uploader of one path. A failure between the two statements is undone by
// the caller's rollback.
bool removeLink(const QString& connection, const QString& path) {
  for (const char* text : {"DELETE FROM links WHERE path = ?", "DELETE FROM uploaders WHERE path = ?"}) {
    QSqlQuery query = prepared(connection, text);
    query.addBindValue(path);
    if (!query.exec()) return false;
  }
  return true;
}

bool putUploader(const QString& connection, const UploadQueueStore::Link& uploader) {
  QSqlQuery query = prepared(connection, "INSERT OR REPLACE INTO uploaders (path, account) VALUES (?, ?)");
  query.addBindValue(uploader.first);
  query.addBindValue(uploader.second);
  return query.exec();
}

}  // namespace

UploadQueueStore::UploadQueueStore(const QString& filePath, int keptLinks) : keptLinks_(keptLinks) {
  QFile file(filePath);
  // The file is created empty first, so that its permissions are narrowed to the owner before
  // SQLite writes anything into it.
  if (!file.exists() && file.open(QIODevice::WriteOnly)) file.close();
  if (file.exists()) file.setPermissions(ownerOnly);

  // Qt keeps connections in a global table by name; a random part lets several stores exist at
  // once without taking over each other's connection.
  const QString name = QStringLiteral("upload-queue-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
  QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
  database.setDatabaseName(filePath);
  bool ready = database.open();
  for (const char* statement : schema) {
    if (!ready) break;
    QSqlQuery query(database);
    ready = query.exec(QString::fromLatin1(statement));
  }
  if (ready) {
    // Set only once the whole schema has run; the destructor takes an empty name to mean that
    // there is nothing to close.
    connection_ = name;
    return;
  }
  logLine(QStringLiteral(
              "⚠️ Cloud: File d'envoi impossible à ouvrir (%1) : elle ne sera pas gardée après un redémarrage.")
              .arg(database.lastError().text()));
  database.close();
  // The local handle has to let go of the connection first, because Qt expects none in use when a
  // connection is removed.
  database = QSqlDatabase();
  QSqlDatabase::removeDatabase(name);
}

UploadQueueStore::~UploadQueueStore() {
  if (connection_.isEmpty()) return;
  // The handle is a temporary that ends with this statement, so none is left when the connection
  // is removed.
  QSqlDatabase::database(connection_, false).close();
  QSqlDatabase::removeDatabase(connection_);
}

UploadQueueStore::Contents UploadQueueStore::load() const {
  Contents contents;
  if (!isOpen()) return contents;
  QSqlQuery jobs = prepared(connection_, "SELECT record FROM jobs ORDER BY seq");
  jobs.exec();
  while (jobs.next()) {
    const QByteArray record = jobs.value(0).toString().toUtf8();
    // Text that is not JSON becomes an empty object, which syncJobFromJson() refuses for its
    // missing keys. Such a record is handed back as raw bytes instead of being dropped, and its
    // row stays in the table.
    if (auto job = syncJobFromJson(QJsonDocument::fromJson(record).object()))
      contents.jobs.append(std::move(*job));
    else
      contents.unreadableJobs.append(record);
  }
  QSqlQuery links = prepared(connection_, "SELECT path, link FROM links ORDER BY seq");
  links.exec();
  while (links.next()) contents.links.append({links.value(0).toString(), links.value(1).toString()});
  QSqlQuery uploaders = prepared(connection_, "SELECT path, account FROM uploaders");
  uploaders.exec();
  while (uploaders.next()) contents.uploaders.append({uploaders.value(0).toString(), uploaders.value(1).toString()});
  return contents;
}

// Runs `steps` between begin and commit. The chain stops at the first false: steps do not run when
// the transaction cannot begin, and nothing is committed when they fail. `steps` must not call
// write() again, since SQLite does not nest transactions.
bool UploadQueueStore::write(const std::function<bool()>& steps) {
  if (!isOpen()) return false;
  QSqlDatabase database = QSqlDatabase::database(connection_, false);
  const bool written = database.transaction() && steps() && database.commit();
  if (written) return true;
  const QString error = database.lastError().text();
  database.rollback();
  // Only the first failure is logged, so a full disk does not fill the log with one line per
  // change.
  if (!std::exchange(failureLogged_, true))
    logLine(QStringLiteral("⚠️ Cloud: File d'envoi non enregistrée : ") + error);
  return false;
}

// Removals come before insertions, so an id or path present in both ends up stored; a job removed
// and put again goes to the end of the queue. Uploaders must follow the removed links, because
// removeLink() deletes the uploader's row too.
bool UploadQueueStore::apply(const Change& change) {
  return write([&] {
    for (const QUuid& id : change.removedJobs)
      if (!removeJob(connection_, id)) return false;
    for (const SyncJob& job : change.putJobs)
      if (!putJob(connection_, job)) return false;
    for (const QString& path : change.removedLinks)
      if (!removeLink(connection_, path)) return false;
    for (const Link& link : change.putLinks)
      if (!putLink(connection_, link)) return false;
    for (const Link& uploader : change.putUploaders)
      if (!putUploader(connection_, uploader)) return false;
    return true;
  });
}

QStringList UploadQueueStore::trimLinks() {
  QStringList dropped;
  if (!isOpen()) return dropped;
  // Skips the newest keptLinks_ rows and takes the next one's seq as the limit. With 3 kept and
  // seqs 1, 2, 5, 7, 9, it skips 9, 7 and 5 and selects 2 and 1. With 3 rows or fewer the inner
  // query is empty, the comparison is null and nothing is selected.
  QSqlQuery oldest = prepared(connection_,
                              "SELECT path FROM links WHERE seq <= "
                              "(SELECT seq FROM links ORDER BY seq DESC LIMIT 1 OFFSET ?)");
  oldest.addBindValue(keptLinks_);
  if (!oldest.exec()) return dropped;
  while (oldest.next()) dropped.append(oldest.value(0).toString());
  if (dropped.isEmpty()) return dropped;
  // Repeats the same selection, so it deletes the paths listed above as long as no link is written
  // in between.
  const bool written = write([&] {
    QSqlQuery trim = prepared(connection_,
                              "DELETE FROM links WHERE seq <= "
                              "(SELECT seq FROM links ORDER BY seq DESC LIMIT 1 OFFSET ?)");
    trim.addBindValue(keptLinks_);
    // Clears the uploader of each path without a link, which also covers one stored for a path
    // that never had a link.
    return trim.exec() && QSqlQuery(QSqlDatabase::database(connection_, false))
                              .exec(QStringLiteral("DELETE FROM uploaders WHERE path NOT IN (SELECT path FROM links)"));
  });
  // After a failed write the rows are still there, so no path is reported as dropped.
  return written ? dropped : QStringList();
}

bool UploadQueueStore::adoptedSettings() const {
  return value(adoptedMark).has_value();
}

bool UploadQueueStore::adopt(const QList<SyncJob>& jobs, const QList<Link>& links) {
  return write([&] {
    for (const SyncJob& job : jobs)
      if (!putJob(connection_, job)) return false;
    for (const Link& link : links)
      if (!putLink(connection_, link)) return false;
    // Written in the same transaction as the jobs and links: if any of them fails, the mark is
    // missing too and adoptedSettings() stays false. Only its presence is read, not its content.
    return putValue(connection_, adoptedMark, QByteArray("1"));
  });
}

std::optional<QByteArray> UploadQueueStore::value(const QString& name) const {
  if (!isOpen()) return std::nullopt;
  QSqlQuery query = prepared(connection_, "SELECT value FROM store_values WHERE name = ?");
  query.addBindValue(name);
  if (!query.exec() || !query.next()) return std::nullopt;
  return query.value(0).toByteArray();
}

bool UploadQueueStore::setValue(const QString& name, const QByteArray& value) {
  return write([&] { return putValue(connection_, name, value); });
}

// Returns the stored key, or makes and stores a new one when there is none or its length is not 32
// bytes. The key is returned even if storing it failed, and the next call then makes a different
// one, so a caller that needs a steady key must keep the first.
QByteArray UploadQueueStore::nameKey() {
  if (const auto stored = value(nameKeyName); stored && stored->size() == nameKeyBytes) return *stored;
  QByteArray key(nameKeyBytes, Qt::Uninitialized);
  // Eight 32-bit numbers fill the 32 bytes; nameKeyBytes must stay a multiple of 4 or the tail
  // would be left uninitialised.
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), nameKeyBytes / sizeof(quint32));
  setValue(nameKeyName, key);
  return key;
}

qint64 UploadQueueStore::largestAccepted() const {
  // Nothing stored, a closed store and text that is no number all read as 0.
  return value(largestAcceptedName).value_or(QByteArray("0")).toLongLong();
}

// Overwrites without comparing, so a smaller number replaces a larger one; keeping the maximum is
// up to the caller.
void UploadQueueStore::setLargestAccepted(qint64 bytes) {
  setValue(largestAcceptedName, QByteArray::number(bytes));
}

}  // namespace lumora
