/*
 * Counts up before formatting in hex, so the tenth UUID ends in a.
 */
#include "support/SequentialUuidSource.h"

namespace lumora::test {

QUuid SequentialUuidSource::next() {
  ++counter_;
  return QUuid::fromString(QStringLiteral("00000000-0000-0000-0000-%1").arg(counter_, 12, 16, QChar(u'0')));
}

}  // namespace lumora::test
