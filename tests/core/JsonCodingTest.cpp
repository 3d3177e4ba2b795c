#include "core/JsonCoding.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(JsonCodingTest, IntegersStayExact) {
  const QJsonDocument doc = QJsonDocument::fromJson("[9007199254740993]");
  EXPECT_EQ(decodeJson<qint64>(doc.array()[0]), 9007199254740993LL);
}

}  // namespace
}  // namespace lumora
