#pragma once

#include "core/SecureStore.h"

namespace lumora {

// SecureStore over the Secret Service (libsecret), in the default collection.
class LibsecretStore final : public SecureStore {
 public:
  Status store(const QString& service, const QString& account, const QByteArray& secret) override;
  ReadResult read(const QString& service, const QString& account) override;
  Status remove(const QString& service, const QString& account) override;

  // Opens the Secret Service session (bus connection, service proxy, key
  // exchange, a first lookup: some 30 ms of round trips) on a thread of its
  // own, so the first read at start finds it ready. A read that comes first
  // opens its own; a keyring that does not answer is reported by the reads.
  static void openSessionAhead();
};

}  // namespace lumora
