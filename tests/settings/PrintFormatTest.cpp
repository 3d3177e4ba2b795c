#include "settings/PrintFormat.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(PrintFormatTest, HighQualityDoublesBothSides) {
  EXPECT_EQ(sizeInPixels(PrintFormat::landscape10x15, PrintResolution::highQuality600), QSizeF(3686, 2480));
}

}  // namespace
}  // namespace lumora
