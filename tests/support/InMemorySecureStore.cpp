/*
 * Keeps secrets in one hash under a joined service and account string. The mutex is held through
 * each call, so callers on several threads take turns. `available` is checked first, so an
 * unavailable store neither changes nor counts anything.
 */
#include "support/InMemorySecureStore.h"

namespace lumora::test {

namespace {
QString itemKey(const QString& service, const QString& account) {
  return service + u'/' + account;
}
}  // namespace

SecureStore::Status InMemorySecureStore::store(const QString& service, const QString& account,
                                               const QByteArray& secret) {
  const QMutexLocker lock(&mutex_);
  if (!available) return Status::Unavailable;
  ++writeCount;
  items.insert(itemKey(service, account), secret);
  return Status::Ok;
}

SecureStore::ReadResult InMemorySecureStore::read(const QString& service, const QString& account) {
  const QMutexLocker lock(&mutex_);
  if (!available) return {Status::Unavailable, {}};
  const auto it = items.constFind(itemKey(service, account));
  if (it == items.cend()) return {Status::NotFound, {}};
  return {Status::Ok, *it};
}

SecureStore::Status InMemorySecureStore::remove(const QString& service, const QString& account) {
  const QMutexLocker lock(&mutex_);
  if (!available) return Status::Unavailable;
  // Counts even when there is no such item: removing an absent one also returns Ok.
  ++writeCount;
  items.remove(itemKey(service, account));
  return Status::Ok;
}

}  // namespace lumora::test
