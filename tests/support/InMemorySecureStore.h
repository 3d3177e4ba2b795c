#pragma once

#include "core/SecureStore.h"

#include <QHash>
#include <QMutex>

namespace lumora::test {

// A keyring in memory for the tests of SecureStore's callers; `available`
// false plays a locked or absent keyring. Its calls may come from any thread,
// as the real keyring's do.
class InMemorySecureStore final : public SecureStore {
 public:
  Status store(const QString& service, const QString& account, const QByteArray& secret) override;
  ReadResult read(const QString& service, const QString& account) override;
  Status remove(const QString& service, const QString& account) override;

  bool available = true;
  int writeCount = 0;
  QHash<QString, QByteArray> items;  // keyed by "service/account"

 private:
  QMutex mutex_;
};

}  // namespace lumora::test
