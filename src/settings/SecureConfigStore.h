#pragma once

#include "core/SecureStore.h"

#include <QString>

namespace lumora {

// Secret settings kept out of the settings file, one keyring item per key in
// the service "ch.lumora.app.secrets".
class SecureConfigStore {
 public:
  static inline const QString service = QStringLiteral("ch.lumora.app.secrets");

  struct Lookup {
    enum class State { found, absent, unknown };  // unknown: the keyring did not answer
    State state = State::absent;
    QString value;
  };

  explicit SecureConfigStore(SecureStore& store) : store_(store) {}

  // Stores or replaces the item; an empty value removes it. False when the
  // keyring did not answer and the item is as it was.
  bool save(const QString& value, const QString& key);
  Lookup get(const QString& key);
  bool remove(const QString& key);

 private:
  SecureStore& store_;
};

}  // namespace lumora
