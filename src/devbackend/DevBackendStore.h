#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace lumora::dev {

// What the development backend keeps: accounts, their sessions and refresh
// tokens, table rows and stored objects. The server decides every rule; a
// store only keeps and finds. Times are Unix milliseconds.
class DevBackendStore {
 public:
  struct User {
    QString id;
    QString email;
    QString passwordHash;
    QJsonObject metadata;
    bool confirmed = true;
    qint64 createdAt = 0;
    bool operator==(const User&) const = default;
  };
  struct Session {
    QString id;
    QString userID;
    bool operator==(const Session&) const = default;
  };
  struct RefreshToken {
    QString token;
    QString sessionID;
    std::optional<qint64> revokedAt;
    bool operator==(const RefreshToken&) const = default;
  };
  struct Row {
    qint64 key = 0;  // the store's own row identity
    QString owner;   // the account that wrote it; empty for the public key
    QJsonObject values;
    bool operator==(const Row&) const = default;
  };
  struct Bucket {
    QString name;
    bool isPublic = false;
    bool operator==(const Bucket&) const = default;
  };
  struct StoredObject {
    QString bucket;
    QString name;  // the path inside the bucket
    QString id;
    QString owner;
    QByteArray data;
    QString contentType;
    QString cacheControl;
    qint64 createdAt = 0;
    qint64 updatedAt = 0;
    qint64 size = 0;  // of `data`, set by the store; kept where the bytes are left out
    bool operator==(const StoredObject&) const = default;
  };

  virtual ~DevBackendStore() = default;

  // False when the e-mail (in any case) already has an account.
  virtual bool addUser(const User& user) = 0;
  virtual std::optional<User> user(const QString& id) const = 0;
  virtual std::optional<User> userByEmail(const QString& email) const = 0;
  // Also ends the account's sessions and forgets their refresh tokens.
  virtual void removeUser(const QString& id) = 0;

  virtual void addSession(const Session& session) = 0;
  virtual std::optional<Session> session(const QString& id) const = 0;
  virtual QList<Session> sessionsOf(const QString& userID) const = 0;
  // Also forgets the session's refresh tokens.
  virtual void removeSession(const QString& id) = 0;

  virtual void addRefreshToken(const RefreshToken& token) = 0;
  virtual std::optional<RefreshToken> refreshToken(const QString& token) const = 0;
  virtual void revokeRefreshToken(const QString& token, qint64 at) = 0;
  // The session's token not yet revoked, if any.
  virtual std::optional<RefreshToken> activeRefreshToken(const QString& sessionID) const = 0;

  // Returns the new row's key.
  virtual qint64 insertRow(const QString& table, const QString& owner, const QJsonObject& values) = 0;
  // In the order they were inserted.
  virtual QList<Row> rows(const QString& table) const = 0;
  virtual void updateRow(const QString& table, qint64 key, const QJsonObject& values) = 0;
  virtual void removeRow(const QString& table, qint64 key) = 0;

  virtual void addBucket(const Bucket& bucket) = 0;
  virtual std::optional<Bucket> bucket(const QString& name) const = 0;

  // Replaces an object at the same bucket and name; keeps the size of its data.
  virtual void putObject(const StoredObject& object) = 0;
  virtual std::optional<StoredObject> object(const QString& bucket, const QString& name) const = 0;
  // The same, its bytes left out where the store keeps them apart.
  virtual std::optional<StoredObject> objectInfo(const QString& bucket, const QString& name) const = 0;
  // Their bytes may be left out, as a store on disk leaves them in their files: `size` still says how many.
  virtual QList<StoredObject> objects(const QString& bucket) const = 0;
  virtual bool removeObject(const QString& bucket, const QString& name) = 0;
};

}  // namespace lumora::dev
