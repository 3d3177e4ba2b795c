/*
 * Keeps accounts, sessions, refresh tokens, table rows, buckets and objects in SQLite, with the
 * bytes of an object in a separate file. The constructor opens or creates the folder and the
 * database, brings the schema up to date and then sweeps stray files; the other methods rely on
 * that, so openError() has to be empty before they are called. Each query goes through run(),
 * which finds the connection by name, and small helpers turn result columns into structs by
 * position. Object calls use fileOf() to get from a bucket and name to the file on disk, and
 * deletions that span tables are grouped by inTransaction().
 */
#include "devbackend/SqliteDevBackendStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace lumora::dev {

namespace {

// No foreign keys are declared, so removeUser() and removeSession() delete the dependent rows
// themselves. The statements run at each start, but IF NOT EXISTS leaves an existing table as it
// is: a column added here also needs an upgrade step such as addObjectSizes().
const char* const schema[] = {
    "CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value BLOB NOT NULL)",
    "CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, email TEXT NOT NULL, email_key TEXT NOT NULL UNIQUE, "
    "password_hash TEXT NOT NULL, metadata TEXT NOT NULL, confirmed INTEGER NOT NULL, created_at INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sessions (id TEXT PRIMARY KEY, user_id TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS refresh_tokens (token TEXT PRIMARY KEY, session_id TEXT NOT NULL, revoked_at INTEGER)",
    "CREATE TABLE IF NOT EXISTS table_rows (row_key INTEGER PRIMARY KEY AUTOINCREMENT, table_name TEXT NOT NULL, "
    "owner TEXT NOT NULL, row_values TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS table_rows_by_table ON table_rows (table_name, row_key)",
    "CREATE TABLE IF NOT EXISTS buckets (name TEXT PRIMARY KEY, is_public INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS objects (bucket TEXT NOT NULL, name TEXT NOT NULL, id TEXT NOT NULL, "
    "owner TEXT NOT NULL, file TEXT NOT NULL, content_type TEXT NOT NULL, cache_control TEXT NOT NULL, "
    "created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL, size INTEGER NOT NULL DEFAULT -1, "
    "PRIMARY KEY (bucket, name))",
};

// The order is a contract: objectFrom() reads these ten columns by index, and putObject() binds
// its ten values in the same sequence. A column added or moved here must change in both.
constexpr auto objectColumns =
    "bucket, name, id, owner, file, content_type, cache_control, created_at, updated_at, size";

QString emailKey(const QString& email) {
  return email.toCaseFolded();
}

// An absent text is kept as an empty one: the store's texts are never null.
QString text(const QString& value) {
  // A null QString is bound as SQL NULL, which the NOT NULL columns would refuse, failing the
  // whole insert.
  return value.isNull() ? QStringLiteral("") : value;
}

QString jsonText(const QJsonObject& object) {
  return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Text that is not a JSON object yields an empty object rather than an error.
QJsonObject jsonObject(const QVariant& text) {
  return QJsonDocument::fromJson(text.toString().toUtf8()).object();
}

// Runs one statement; a failure is reported on the standard error, as the
// program's other diagnostics are, and leaves the query inactive.
QSqlQuery run(const QString& connection, const QString& sql, const QVariantList& values = {}) {
  // The `false` stops the lookup from opening a closed connection by itself; on a store that did
  // not open, prepare() then fails and is reported.
  QSqlQuery query(QSqlDatabase::database(connection, false));
  if (!query.prepare(sql)) {
    qWarning("store: %s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
    return query;
  }
  // Values are bound by position, one for each `?` in the order written, so quotes inside a value
  // need no escaping.
  for (const QVariant& value : values) query.addBindValue(value);
  if (!query.exec()) qWarning("store: %s: %s", qPrintable(sql), qPrintable(query.lastError().text()));
  return query;
}

// Runs `steps` as one transaction: committed when every step succeeded, rolled back otherwise.
bool inTransaction(const QString& connection, const std::function<bool()>& steps) {
  QSqlDatabase database = QSqlDatabase::database(connection, false);
  if (!database.transaction()) return false;
  // The commit is tried only after the steps returned true; a commit that fails falls through to
  // the rollback like a failed step.
  if (steps() && database.commit()) return true;
  database.rollback();
  return false;
}

// Reads by position, so both user queries must select id, email, password_hash, metadata,
// confirmed, created_at in that order; email_key is not selected.
DevBackendStore::User userFrom(const QSqlQuery& query) {
  return {query.value(0).toString(),  query.value(1).toString(), query.value(2).toString(),
          jsonObject(query.value(3)), query.value(4).toBool(),   query.value(5).toLongLong()};
}

// Expects the columns in the order of objectColumns. Column 4, the name of the file on disk, is
// passed over and an empty value takes its place: object() loads the bytes afterwards, while
// listings leave them empty.
DevBackendStore::StoredObject objectFrom(const QSqlQuery& query) {
  return {query.value(0).toString(),
          query.value(1).toString(),
          query.value(2).toString(),
          query.value(3).toString(),
          {},
          query.value(5).toString(),
          query.value(6).toString(),
          query.value(7).toLongLong(),
          query.value(8).toLongLong(),
          query.value(9).toLongLong()};
}

DevBackendStore::RefreshToken tokenFrom(const QSqlQuery& query) {
  // NULL means not revoked. It is tested before the conversion because toLongLong() would turn it
  // into 0, which would read as revoked at time 0.
  const QVariant revoked = query.value(2);
  return {query.value(0).toString(), query.value(1).toString(),
          revoked.isNull() ? std::nullopt : std::optional<qint64>(revoked.toLongLong())};
}

}  // namespace

// The random part gives each store its own connection name, since Qt's connection names are shared
// by the whole process and adding a second one under the same name replaces the first. The sweep
// waits for open() to succeed, because it judges files by the rows in the database.
SqliteDevBackendStore::SqliteDevBackendStore(const QString& folder)
    : folder_(folder), connection_(QStringLiteral("lumora-dev-store-") + QUuid::createUuid().toString(QUuid::Id128)) {
  if (open()) removeOrphanFiles();
}

SqliteDevBackendStore::~SqliteDevBackendStore() {
  // The handle is a temporary that is gone at the end of this statement, so no copy of the
  // connection is alive when removeDatabase() runs; Qt warns and breaks queries otherwise.
  QSqlDatabase::database(connection_, false).close();
  QSqlDatabase::removeDatabase(connection_);
}

// Returns false with openError_ set at the first step that fails. The order matters: the folder is
// judged before anything is written to it, permissions are set before SQLite stores data, and the
// tables exist before the size upgrade looks at them.
bool SqliteDevBackendStore::open() {
  const QDir folder(folder_);
  // Noted before mkpath() below, which creates this folder too as the parent of "objects"; asked
  // later, exists() would be true in each case.
  const bool made = !folder.exists();
  // A folder that holds other files is not the store's to take: nothing in it
  // is changed, its permissions included.
  if (!made && !folder.exists(QStringLiteral("store.sqlite")) &&
      !folder.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
    openError_ = QStringLiteral("%1 holds other files and no store: give a new or empty folder").arg(folder_);
    return false;
  }
  if (!QDir().mkpath(folder_ + QStringLiteral("/objects"))) {
    openError_ = QStringLiteral("cannot create %1/objects").arg(folder_);
    return false;
  }
  // The signing secret, the password digests and the objects are this user's
  // alone; a folder given to the store keeps its own permissions.
  const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
  if (made) QFile::setPermissions(folder_, ownerOnly);
  QFile::setPermissions(folder_ + QStringLiteral("/objects"), ownerOnly);
  const QString databaseFile = folder_ + QStringLiteral("/store.sqlite");
  // An empty file is a valid new SQLite database. Creating it first lets the permissions be
  // narrowed before any secret is written into it.
  if (!QFile::exists(databaseFile)) QFile(databaseFile).open(QIODevice::WriteOnly);
  QFile::setPermissions(databaseFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  // Registers the connection under the name that run() and inTransaction() look up; no statement
  // can run before this.
  QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
  database.setDatabaseName(databaseFile);
  if (!database.open()) {
    openError_ = database.lastError().text();
    return false;
  }
  // A stop at any moment leaves either the old or the new state on disk.
  for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"})
    run(connection_, QLatin1String(pragma));
  for (const char* statement : schema) {
    // A query is active only after exec() succeeded, which is how callers of run() tell success
    // from failure.
    if (!run(connection_, QLatin1String(statement)).isActive()) {
      openError_ = QStringLiteral("cannot set up the database in %1").arg(folder_);
      return false;
    }
  }
  return addObjectSizes();
}

// A store written before sizes were kept gets them from its files' lengths, once.
bool SqliteDevBackendStore::addObjectSizes() {
  QSqlQuery columns =
      run(connection_, QStringLiteral("SELECT name FROM pragma_table_info('objects') WHERE name = 'size'"));
  // A row here means the column exists, as it does in a table just created by the schema, so the
  // upgrade ends at once.
  if (columns.next()) return true;
  if (!run(connection_, QStringLiteral("ALTER TABLE objects ADD COLUMN size INTEGER NOT NULL DEFAULT -1")).isActive()) {
    openError_ = QStringLiteral("cannot add object sizes to the database in %1").arg(folder_);
    return false;
  }
  QSqlQuery files = run(connection_, QStringLiteral("SELECT file FROM objects"));
  while (files.next()) {
    const QString file = files.value(0).toString();
    // The length comes from the file on disk; QFileInfo gives 0 for a file that is missing. File
    // names are fresh ids, so each update matches one object.
    run(connection_, QStringLiteral("UPDATE objects SET size = ? WHERE file = ?"),
        {QFileInfo(filePath(file)).size(), file});
  }
  return true;
}

// Collects the file names that rows mention and deletes the other files in "objects". That also
// clears the temporary file QSaveFile leaves there when the program stops in the middle of a
// write.
void SqliteDevBackendStore::removeOrphanFiles() {
  QSet<QString> named;
  QSqlQuery query = run(connection_, QStringLiteral("SELECT file FROM objects"));
  while (query.next()) named.insert(query.value(0).toString());
  QDir objects(folder_ + QStringLiteral("/objects"));
  for (const QString& file : objects.entryList(QDir::Files | QDir::Hidden))
    if (!named.contains(file)) objects.remove(file);
}

QString SqliteDevBackendStore::filePath(const QString& file) const {
  return folder_ + QStringLiteral("/objects/") + file;
}

QByteArray SqliteDevBackendStore::jwtSecret() {
  QSqlQuery query = run(connection_, QStringLiteral("SELECT value FROM settings WHERE name = 'jwt_secret'"));
  if (query.next()) return query.value(0).toByteArray();
  QByteArray secret(32, Qt::Uninitialized);
  // Fills the buffer in 32-bit words from the system's secure generator: 32 bytes / 4 = 8 words.
  // The length must stay a multiple of 4, or the last bytes would remain uninitialized.
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(secret.data()), secret.size() / 4);
  run(connection_, QStringLiteral("INSERT INTO settings (name, value) VALUES ('jwt_secret', ?)"), {secret});
  return secret;
}

bool SqliteDevBackendStore::addUser(const User& user) {
  // Refuses an address that differs from a stored one only in case, since the lookup uses the
  // folded key. The UNIQUE constraint on email_key holds the same rule in the database.
  if (userByEmail(user.email)) return false;
  return run(connection_,
             QStringLiteral("INSERT INTO users (id, email, email_key, password_hash, metadata, confirmed, created_at) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?)"),
             {user.id, text(user.email), emailKey(text(user.email)), text(user.passwordHash), jsonText(user.metadata),
              user.confirmed, user.createdAt})
      .isActive();
}

std::optional<DevBackendStore::User> SqliteDevBackendStore::user(const QString& id) const {
  QSqlQuery query = run(connection_,
                        QStringLiteral("SELECT id, email, password_hash, metadata, confirmed, created_at FROM users "
                                       "WHERE id = ?"),
                        {id});
  if (!query.next()) return std::nullopt;
  return userFrom(query);
}

std::optional<DevBackendStore::User> SqliteDevBackendStore::userByEmail(const QString& email) const {
  QSqlQuery query = run(connection_,
                        QStringLiteral("SELECT id, email, password_hash, metadata, confirmed, created_at FROM users "
                                       "WHERE email_key = ?"),
                        {emailKey(email)});
  if (!query.next()) return std::nullopt;
  return userFrom(query);
}

// Tokens go first, because they are found through the user's sessions; with the sessions deleted
// earlier the subquery would match nothing. A failed step undoes the others. Table rows and
// objects of the user are not touched here.
void SqliteDevBackendStore::removeUser(const QString& id) {
  inTransaction(connection_, [&] {
    return run(connection_,
               QStringLiteral(
                   "DELETE FROM refresh_tokens WHERE session_id IN (SELECT id FROM sessions WHERE user_id = ?)"),
               {id})
               .isActive() &&
           run(connection_, QStringLiteral("DELETE FROM sessions WHERE user_id = ?"), {id}).isActive() &&
           run(connection_, QStringLiteral("DELETE FROM users WHERE id = ?"), {id}).isActive();
  });
}

void SqliteDevBackendStore::addSession(const Session& session) {
  run(connection_, QStringLiteral("INSERT INTO sessions (id, user_id) VALUES (?, ?)"), {session.id, session.userID});
}

std::optional<DevBackendStore::Session> SqliteDevBackendStore::session(const QString& id) const {
  QSqlQuery query = run(connection_, QStringLiteral("SELECT id, user_id FROM sessions WHERE id = ?"), {id});
  if (!query.next()) return std::nullopt;
  return Session{query.value(0).toString(), query.value(1).toString()};
}

QList<DevBackendStore::Session> SqliteDevBackendStore::sessionsOf(const QString& userID) const {
  QList<Session> found;
  // rowid follows insertion, so the sessions come oldest first.
  QSqlQuery query =
      run(connection_, QStringLiteral("SELECT id, user_id FROM sessions WHERE user_id = ? ORDER BY rowid"), {userID});
  while (query.next()) found.append({query.value(0).toString(), query.value(1).toString()});
  return found;
}

void SqliteDevBackendStore::removeSession(const QString& id) {
  inTransaction(connection_, [&] {
    return run(connection_, QStringLiteral("DELETE FROM refresh_tokens WHERE session_id = ?"), {id}).isActive() &&
           run(connection_, QStringLiteral("DELETE FROM sessions WHERE id = ?"), {id}).isActive();
  });
}

void SqliteDevBackendStore::addRefreshToken(const RefreshToken& token) {
  run(connection_, QStringLiteral("INSERT INTO refresh_tokens (token, session_id, revoked_at) VALUES (?, ?, ?)"),
      {token.token, token.sessionID, token.revokedAt ? QVariant(*token.revokedAt) : QVariant()});
}

std::optional<DevBackendStore::RefreshToken> SqliteDevBackendStore::refreshToken(const QString& token) const {
  QSqlQuery query = run(
      connection_, QStringLiteral("SELECT token, session_id, revoked_at FROM refresh_tokens WHERE token = ?"), {token});
  if (!query.next()) return std::nullopt;
  return tokenFrom(query);
}

void SqliteDevBackendStore::revokeRefreshToken(const QString& token, qint64 at) {
  // Only a token not yet revoked is changed, so the first time stands: revoked at 100 and again at
  // 200, it keeps 100.
  run(connection_, QStringLiteral("UPDATE refresh_tokens SET revoked_at = ? WHERE token = ? AND revoked_at IS NULL"),
      {at, token});
}

// Gives the oldest token of the session that is not revoked. With A revoked and B not, the answer
// is B; with both revoked there is none.
std::optional<DevBackendStore::RefreshToken> SqliteDevBackendStore::activeRefreshToken(const QString& sessionID) const {
  QSqlQuery query = run(connection_,
                        QStringLiteral("SELECT token, session_id, revoked_at FROM refresh_tokens "
                                       "WHERE session_id = ? AND revoked_at IS NULL ORDER BY rowid LIMIT 1"),
                        {sessionID});
  if (!query.next()) return std::nullopt;
  return tokenFrom(query);
}

qint64 SqliteDevBackendStore::insertRow(const QString& table, const QString& owner, const QJsonObject& values) {
  const QSqlQuery query =
      run(connection_, QStringLiteral("INSERT INTO table_rows (table_name, owner, row_values) VALUES (?, ?, ?)"),
          {table, text(owner), jsonText(values)});
  // The new row_key, which rows() returns and updateRow() and removeRow() take. AUTOINCREMENT
  // never hands out the key of a deleted row again. A failed insert has no id and gives 0.
  return query.lastInsertId().toLongLong();
}

QList<DevBackendStore::Row> SqliteDevBackendStore::rows(const QString& table) const {
  QList<Row> found;
  QSqlQuery query = run(connection_,
                        QStringLiteral("SELECT row_key, owner, row_values FROM table_rows WHERE table_name = ? "
                                       "ORDER BY row_key"),
                        {table});
  while (query.next())
    found.append({query.value(0).toLongLong(), query.value(1).toString(), jsonObject(query.value(2))});
  return found;
}

// Replaces the whole JSON text rather than merging, so a caller that changes one field must pass
// the others as well. The owner stays as inserted.
void SqliteDevBackendStore::updateRow(const QString& table, qint64 key, const QJsonObject& values) {
  run(connection_, QStringLiteral("UPDATE table_rows SET row_values = ? WHERE table_name = ? AND row_key = ?"),
      {jsonText(values), table, key});
}

void SqliteDevBackendStore::removeRow(const QString& table, qint64 key) {
  run(connection_, QStringLiteral("DELETE FROM table_rows WHERE table_name = ? AND row_key = ?"), {table, key});
}

void SqliteDevBackendStore::addBucket(const Bucket& bucket) {
  // Adding a bucket again replaces its row, so a repeat updates the public flag instead of
  // failing.
  run(connection_, QStringLiteral("INSERT OR REPLACE INTO buckets (name, is_public) VALUES (?, ?)"),
      {bucket.name, bucket.isPublic});
}

std::optional<DevBackendStore::Bucket> SqliteDevBackendStore::bucket(const QString& name) const {
  QSqlQuery query = run(connection_, QStringLiteral("SELECT name, is_public FROM buckets WHERE name = ?"), {name});
  if (!query.next()) return std::nullopt;
  return Bucket{query.value(0).toString(), query.value(1).toBool()};
}

// Object names may contain slashes, yet on disk an object is a flat file with a random name; this
// row is the only link between the two.
std::optional<QString> SqliteDevBackendStore::fileOf(const QString& bucket, const QString& name) const {
  QSqlQuery query =
      run(connection_, QStringLiteral("SELECT file FROM objects WHERE bucket = ? AND name = ?"), {bucket, name});
  if (!query.next()) return std::nullopt;
  return query.value(0).toString();
}

void SqliteDevBackendStore::putObject(const StoredObject& object) {
  // A new name for each write means the file in use is never overwritten: until the row changes,
  // readers still get the old bytes.
  const QString file = QUuid::createUuid().toString(QUuid::WithoutBraces);
  QSaveFile bytes(filePath(file));
  // QSaveFile writes to a temporary file and renames it on commit(), so a short or failed write
  // leaves no file under the final name, and the object stored before stays as it was.
  if (!bytes.open(QIODevice::WriteOnly) || bytes.write(object.data) != object.data.size() || !bytes.commit()) {
    qWarning("store: cannot write %s: %s", qPrintable(bytes.fileName()), qPrintable(bytes.errorString()));
    return;
  }
  // Must be read before the insert, which replaces the row and with it the old file's name.
  const auto replaced = fileOf(object.bucket, object.name);
  const bool committed =
      run(connection_,
          QStringLiteral("INSERT OR REPLACE INTO objects (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
              .arg(QLatin1String(objectColumns)),
          {object.bucket, object.name, text(object.id), text(object.owner), file, text(object.contentType),
           text(object.cacheControl), object.createdAt, object.updatedAt, object.data.size()})
          .isActive();
  QFile::remove(filePath(committed ? replaced.value_or(QString()) : file));
}

std::optional<DevBackendStore::StoredObject> SqliteDevBackendStore::object(const QString& bucket,
                                                                           const QString& name) const {
  // The details and the file name come from two queries, as objectFrom() does not pass the file
  // name on. A row whose file cannot be read counts as no object.
  std::optional<StoredObject> found = objectInfo(bucket, name);
  const std::optional<QString> file = fileOf(bucket, name);
  if (!found || !file) return std::nullopt;
  QFile bytes(filePath(*file));
  if (!bytes.open(QIODevice::ReadOnly)) {
    qWarning("store: cannot read %s: %s", qPrintable(bytes.fileName()), qPrintable(bytes.errorString()));
    return std::nullopt;
  }
  found->data = bytes.readAll();
  return found;
}

std::optional<DevBackendStore::StoredObject> SqliteDevBackendStore::objectInfo(const QString& bucket,
                                                                               const QString& name) const {
  QSqlQuery query =
      run(connection_,
          QStringLiteral("SELECT %1 FROM objects WHERE bucket = ? AND name = ?").arg(QLatin1String(objectColumns)),
          {bucket, name});
  if (!query.next()) return std::nullopt;
  return objectFrom(query);
}

// Listed from the rows alone: a listing reads no object's bytes.
QList<DevBackendStore::StoredObject> SqliteDevBackendStore::objects(const QString& bucket) const {
  QList<StoredObject> found;
  QSqlQuery query =
      run(connection_,
          QStringLiteral("SELECT %1 FROM objects WHERE bucket = ? ORDER BY name").arg(QLatin1String(objectColumns)),
          {bucket});
  while (query.next()) found.append(objectFrom(query));
  return found;
}

bool SqliteDevBackendStore::removeObject(const QString& bucket, const QString& name) {
  const auto file = fileOf(bucket, name);
  if (!file) return false;
  const QSqlQuery query =
      run(connection_, QStringLiteral("DELETE FROM objects WHERE bucket = ? AND name = ?"), {bucket, name});
  // Zero means no row went, and a failed statement gives -1; in both cases the file stays, because
  // a row may still name it. The file is deleted only after its row, so a stop in between leaves
  // just a stray file for the next sweep.
  if (query.numRowsAffected() <= 0) return false;
  QFile::remove(filePath(*file));
  return true;
}

}  // namespace lumora::dev
