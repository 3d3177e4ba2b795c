#pragma once

#include "core/SecureStore.h"

#include <QHash>

namespace lumora {

// A keyring that answers at once, so a benchmark measures its own work.
class MemoryKeyring final : public SecureStore {
 public:
  Status store(const QString& service, const QString& account, const QByteArray& secret) override {
    items_.insert(service + account, secret);
    return Status::Ok;
  }
  ReadResult read(const QString& service, const QString& account) override {
    const auto it = items_.constFind(service + account);
    return it == items_.cend() ? ReadResult{Status::NotFound, {}} : ReadResult{Status::Ok, *it};
  }
  Status remove(const QString& service, const QString& account) override {
    items_.remove(service + account);
    return Status::Ok;
  }

 private:
  QHash<QString, QByteArray> items_;
};

}  // namespace lumora
