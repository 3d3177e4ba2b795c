#pragma once

#include <QByteArray>
#include <QString>

namespace lumora {

// Generic-password items identified by a service and an account, kept in the
// system keyring. Calls are synchronous and may come from any thread. When no
// keyring answers, nothing is stored anywhere else and the caller is told so.
class SecureStore {
 public:
  enum class Status {
    Ok,
    NotFound,     // the keyring answered and holds no such item
    Unavailable,  // no keyring answered, or it is locked: the item's state is unknown
  };

  struct ReadResult {
    Status status = Status::NotFound;
    QByteArray secret;
  };

  virtual ~SecureStore() = default;

  virtual Status store(const QString& service, const QString& account, const QByteArray& secret) = 0;
  virtual ReadResult read(const QString& service, const QString& account) = 0;
  // Removing an item that does not exist is Ok.
  virtual Status remove(const QString& service, const QString& account) = 0;

  static SecureStore& shared();
};

}  // namespace lumora
