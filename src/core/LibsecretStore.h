#pragma once

#include "core/SecureStore.h"

namespace lumora {

// SecureStore over the Secret Service (libsecret), in the default collection.
class LibsecretStore final : public SecureStore {
 public:
  Status store(const QString& service, const QString& account, const QByteArray& secret) override;
  ReadResult read(const QString& service, const QString& account) override;
  Status remove(const QString& service, const QString& account) override;
};

}  // namespace lumora
