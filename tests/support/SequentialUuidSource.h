#pragma once

#include "core/UuidSource.h"

namespace lumora::test {

// Hands out 00000000-0000-0000-0000-000000000001, ...0002, and so on.
class SequentialUuidSource final : public UuidSource {
 public:
  QUuid next() override;

 private:
  quint64 counter_ = 0;
};

}  // namespace lumora::test
