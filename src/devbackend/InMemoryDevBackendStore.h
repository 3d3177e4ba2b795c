/*
 * Declares a store whose whole state lives in Qt containers held by value, so it starts empty and
 * needs no setup or closing. Callers work through the DevBackendStore interface and get copies
 * back; none of them holds a reference into these lists.
 */
#pragma once

#include "devbackend/DevBackendStore.h"

#include <QHash>
#include <QMap>

namespace lumora::dev {

// Everything in memory, gone with the object: the store of tests and of the
// hand-check server.
class InMemoryDevBackendStore : public DevBackendStore {
 public:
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
  // Includes each object's data, and the objects of all owners: DevStorageService filters them by
  // account.
  QList<StoredObject> objects(const QString& bucket) const override;
  bool removeObject(const QString& bucket, const QString& name) override;

 private:
  QList<User> users_;
  QList<Session> sessions_;
  QList<RefreshToken> tokens_;
  // Rows by table name, in the order they were inserted.
  QHash<QString, QList<Row>> rows_;
  // The last key given out, shared by all tables; insertRow() raises it before use, so the first
  // key is 1.
  qint64 lastKey_ = 0;
  QList<Bucket> buckets_;
  // Bucket name, then object name. The inner map is sorted, which gives objects() its order by
  // name.
  QHash<QString, QMap<QString, StoredObject>> objects_;
};

}  // namespace lumora::dev
