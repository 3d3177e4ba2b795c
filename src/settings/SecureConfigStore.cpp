/*
 * Passes secrets to and from the keyring as UTF-8 bytes under one fixed service name, and reduces
 * its statuses to a success flag for writes or a three-way answer for reads.
 */
#include "settings/SecureConfigStore.h"

#include <QStringDecoder>

namespace lumora {

bool SecureConfigStore::save(const QString& value, const QString& key) {
  if (value.isEmpty()) return remove(key);
  return store_.store(service, key, value.toUtf8()) == SecureStore::Status::Ok;
}

SecureConfigStore::Lookup SecureConfigStore::get(const QString& key) {
  const SecureStore::ReadResult result = store_.read(service, key);
  switch (result.status) {
    case SecureStore::Status::Ok: {
      // The decoder object is kept because its error flag is only meaningful after the conversion
      // has run.
      QStringDecoder utf8(QStringDecoder::Utf8);
      const QString text = utf8(result.secret);
      // Bytes that are not UTF-8 are not a token we wrote: read as no item.
      if (utf8.hasError()) return {Lookup::State::absent, {}};
      return {Lookup::State::found, text};
    }
    case SecureStore::Status::NotFound: return {Lookup::State::absent, {}};
    // Kept apart from absent, so a caller can tell a silent keyring from a missing secret.
    case SecureStore::Status::Unavailable: return {Lookup::State::unknown, {}};
  }
  return {Lookup::State::unknown, {}};
}

bool SecureConfigStore::remove(const QString& key) {
  return store_.remove(service, key) == SecureStore::Status::Ok;
}

}  // namespace lumora
