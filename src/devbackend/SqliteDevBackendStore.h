#pragma once

#include "devbackend/DevBackendStore.h"

#include <QSqlDatabase>

namespace lumora::dev {

// Everything kept in a folder: an SQLite database ("store.sqlite") for the
// accounts, sessions, rows and object metadata, and each object's bytes as a
// file under "objects/" named by a fresh id. Each change is one transaction.
// A file cannot join it, so new bytes are written first, the row committed
// next, and the replaced file deleted last; a file that no row names (left by
// a stop between two of those steps) is removed when the store opens. An
// existing folder that holds other files and no store is refused untouched.
class SqliteDevBackendStore : public DevBackendStore {
 public:
  explicit SqliteDevBackendStore(const QString& folder);
  ~SqliteDevBackendStore() override;
  SqliteDevBackendStore(const SqliteDevBackendStore&) = delete;
  SqliteDevBackendStore& operator=(const SqliteDevBackendStore&) = delete;

  // Empty when the store opened; otherwise why not.
  QString openError() const { return openError_; }

  // The secret that signs access tokens: drawn at the first start, kept since.
  QByteArray jwtSecret();

  bool addUser(const User& user) override;
  std::optional<User> user(const QString& id) const override;
  std::optional<User> userByEmail(const QString& email) const override;
  void removeUser(const QString& id) override;

  void addSession(const Session& session) override;
  std::optional<Session> session(const QString& id) const override;
  QList<Session> sessionsOf(const QString& userID) const override;
  void removeSession(const QString& id) override;

  void addRefreshToken(const RefreshToken& token) override;
  std::optional<RefreshToken> refreshToken(const QString& token) const override;
  void revokeRefreshToken(const QString& token, qint64 at) override;
  std::optional<RefreshToken> activeRefreshToken(const QString& sessionID) const override;

  qint64 insertRow(const QString& table, const QString& owner, const QJsonObject& values) override;
  QList<Row> rows(const QString& table) const override;
  void updateRow(const QString& table, qint64 key, const QJsonObject& values) override;
  void removeRow(const QString& table, qint64 key) override;

  void addBucket(const Bucket& bucket) override;
  std::optional<Bucket> bucket(const QString& name) const override;

  void putObject(const StoredObject& object) override;
  std::optional<StoredObject> object(const QString& bucket, const QString& name) const override;
  std::optional<StoredObject> objectInfo(const QString& bucket, const QString& name) const override;
  QList<StoredObject> objects(const QString& bucket) const override;
  bool removeObject(const QString& bucket, const QString& name) override;

 private:
  bool open();
  bool addObjectSizes();
  void removeOrphanFiles();
  QString filePath(const QString& file) const;
  std::optional<QString> fileOf(const QString& bucket, const QString& name) const;

  QString folder_;
  QString connection_;
  QString openError_;
};

}  // namespace lumora::dev
