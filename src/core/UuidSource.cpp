/*
 * Supplies random UUIDs through a replaceable source, and writes a UUID as upper-case text without
 * braces.
 */
#include "core/UuidSource.h"

namespace lumora {

namespace {
class RandomUuidSource final : public UuidSource {
 public:
  QUuid next() override { return QUuid::createUuid(); }
};
}  // namespace

UuidSource& UuidSource::random() {
  static RandomUuidSource source;
  return source;
}

QString uuidText(const QUuid& uuid) {
  return uuid.toString(QUuid::WithoutBraces).toUpper();
}

}  // namespace lumora
