#pragma once

#include <QString>
#include <QUuid>

namespace lumora {

// Source of new identifiers for values created in code, so tests can fix them.
class UuidSource {
 public:
  virtual ~UuidSource() = default;
  virtual QUuid next() = 0;

  static UuidSource& random();
};

// The standard 36-character upper-case text form of a UUID.
QString uuidText(const QUuid& uuid);

}  // namespace lumora
