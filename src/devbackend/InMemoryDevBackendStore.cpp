/*
 * Implements the backend's store on plain Qt containers, searched linearly except for rows and
 * objects, which are first reached by table or bucket. Lookups return copies, so a change takes
 * effect only through the methods that write. Users, sessions and refresh tokens are linked by id
 * alone, and the removals follow those links downwards: a user takes its sessions along, a session
 * its tokens.
 */
#include "devbackend/InMemoryDevBackendStore.h"

#include <algorithm>

namespace lumora::dev {

namespace {

// Returns a copy of the first match in insertion order, or nullopt when there is none.
template <class List, class Predicate>
auto findIn(const List& list, Predicate predicate) -> std::optional<typename List::value_type> {
  const auto found = std::find_if(list.cbegin(), list.cend(), predicate);
  if (found == list.cend()) return std::nullopt;
  return *found;
}

}  // namespace

// Refuses a second account whose email differs at most in case, as userByEmail() ignores case. The
// id is not compared, so the caller has to supply a unique one.
bool InMemoryDevBackendStore::addUser(const User& user) {
  if (userByEmail(user.email)) return false;
  users_.append(user);
  return true;
}

std::optional<DevBackendStore::User> InMemoryDevBackendStore::user(const QString& id) const {
  return findIn(users_, [&](const User& user) { return user.id == id; });
}

std::optional<DevBackendStore::User> InMemoryDevBackendStore::userByEmail(const QString& email) const {
  return findIn(users_, [&](const User& user) { return user.email.compare(email, Qt::CaseInsensitive) == 0; });
}

void InMemoryDevBackendStore::removeUser(const QString& id) {
  // sessionsOf() returns a list of its own, so removeSession() can shrink sessions_ while this
  // loop runs. Going through it also drops the refresh tokens.
  for (const Session& session : sessionsOf(id)) removeSession(session.id);
  users_.removeIf([&](const User& user) { return user.id == id; });
}

void InMemoryDevBackendStore::addSession(const Session& session) {
  sessions_.append(session);
}

std::optional<DevBackendStore::Session> InMemoryDevBackendStore::session(const QString& id) const {
  return findIn(sessions_, [&](const Session& session) { return session.id == id; });
}

QList<DevBackendStore::Session> InMemoryDevBackendStore::sessionsOf(const QString& userID) const {
  QList<Session> found;
  std::copy_if(sessions_.cbegin(), sessions_.cend(), std::back_inserter(found),
               [&](const Session& session) { return session.userID == userID; });
  return found;
}

// The tokens go with the session, so that none is left pointing to an id that no longer exists.
void InMemoryDevBackendStore::removeSession(const QString& id) {
  sessions_.removeIf([&](const Session& session) { return session.id == id; });
  tokens_.removeIf([&](const RefreshToken& token) { return token.sessionID == id; });
}

void InMemoryDevBackendStore::addRefreshToken(const RefreshToken& token) {
  tokens_.append(token);
}

std::optional<DevBackendStore::RefreshToken> InMemoryDevBackendStore::refreshToken(const QString& token) const {
  return findIn(tokens_, [&](const RefreshToken& stored) { return stored.token == token; });
}

// A token already revoked keeps its first revocation time, and an unknown token changes nothing.
void InMemoryDevBackendStore::revokeRefreshToken(const QString& token, qint64 at) {
  for (RefreshToken& stored : tokens_)
    if (stored.token == token && !stored.revokedAt) stored.revokedAt = at;
}

std::optional<DevBackendStore::RefreshToken> InMemoryDevBackendStore::activeRefreshToken(
    const QString& sessionID) const {
  return findIn(tokens_, [&](const RefreshToken& token) { return token.sessionID == sessionID && !token.revokedAt; });
}

// The key is counted across all tables: a first row in one table gets 1, the next row in another
// gets 2. Removed keys are not given out again.
qint64 InMemoryDevBackendStore::insertRow(const QString& table, const QString& owner, const QJsonObject& values) {
  rows_[table].append(Row{++lastKey_, owner, values});
  return lastKey_;
}

// An unknown table gives an empty list.
QList<DevBackendStore::Row> InMemoryDevBackendStore::rows(const QString& table) const {
  return rows_.value(table);
}

// Replaces the whole set of values: fields missing from the new object are lost, so a caller
// changing one field must pass the others too. Key and owner stay.
void InMemoryDevBackendStore::updateRow(const QString& table, qint64 key, const QJsonObject& values) {
  for (Row& row : rows_[table])
    if (row.key == key) row.values = values;
}

void InMemoryDevBackendStore::removeRow(const QString& table, qint64 key) {
  rows_[table].removeIf([key](const Row& row) { return row.key == key; });
}

// A bucket of the same name is replaced, which can change its settings; its objects are kept apart
// in objects_ and stay.
void InMemoryDevBackendStore::addBucket(const Bucket& bucket) {
  buckets_.removeIf([&](const Bucket& stored) { return stored.name == bucket.name; });
  buckets_.append(bucket);
}

std::optional<DevBackendStore::Bucket> InMemoryDevBackendStore::bucket(const QString& name) const {
  return findIn(buckets_, [&](const Bucket& bucket) { return bucket.name == name; });
}

// The size is taken from the data here, whatever the caller put in it. An object of the same name
// is overwritten; whether that is allowed is decided before, in DevStorageService::upload.
void InMemoryDevBackendStore::putObject(const StoredObject& object) {
  StoredObject stored = object;
  stored.size = object.data.size();
  objects_[object.bucket].insert(object.name, stored);
}

std::optional<DevBackendStore::StoredObject> InMemoryDevBackendStore::object(const QString& bucket,
                                                                             const QString& name) const {
  // constFind() looks the bucket up without adding an empty one, and the separate contains() tells
  // a missing object from a default one.
  const auto objects = objects_.constFind(bucket);
  if (objects == objects_.cend() || !objects->contains(name)) return std::nullopt;
  return objects->value(name);
}

std::optional<DevBackendStore::StoredObject> InMemoryDevBackendStore::objectInfo(const QString& bucket,
                                                                                 const QString& name) const {
  // The content is already in memory, so the information comes with the data included.
  return object(bucket, name);
}

QList<DevBackendStore::StoredObject> InMemoryDevBackendStore::objects(const QString& bucket) const {
  // Comes out in name order, since the inner map is sorted by its keys.
  return objects_.value(bucket).values();
}

bool InMemoryDevBackendStore::removeObject(const QString& bucket, const QString& name) {
  // True only if an object of that name was there.
  return objects_[bucket].remove(name) > 0;
}

}  // namespace lumora::dev
