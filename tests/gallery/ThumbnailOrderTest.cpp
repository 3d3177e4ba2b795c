/*
 * Checks the order in which missing thumbnails are handed out: a queue is built from the missing
 * rows, prefer() moves the rows on screen to the front, and next() gives one row at a time until
 * none is left.
 */
#include "gallery/ThumbnailOrder.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Empties the order it is given, so a second call on the same object returns nothing.
QList<int> drain(ThumbnailOrder& order) {
  QList<int> rows;
  while (const std::optional<int> row = order.next()) rows.append(*row);
  return rows;
}

TEST(ThumbnailOrderTest, CellsOnScreenComeFirstLatestFirstThenTheRestFromTheTopEachOnce) {
  const struct {
    const char* name;
    QList<int> missing;
    QList<int> preferred;
    QList<int> expected;
  } cases[] = {
      {"nothing asked: list order", {0, 2, 3, 7}, {}, {0, 2, 3, 7}},
      {"the latest cell asked first", {0, 1, 2, 3, 4, 5}, {3, 4, 5}, {5, 4, 3, 0, 1, 2}},
      {"a row asked twice comes once", {0, 1, 2}, {2, 2, 1}, {1, 2, 0}},
      {"rows already made or unknown are skipped", {1, 3}, {0, 2, 9, -1, 3}, {3, 1}},
      {"nothing missing", {}, {0, 1}, {}},
  };
  for (const auto& c : cases) {
    ThumbnailOrder order(c.missing);
    order.prefer(c.preferred);
    EXPECT_EQ(drain(order), c.expected) << c.name;
  }
}

TEST(ThumbnailOrderTest, ACellAskedWhileTheRestIsMadeJumpsTheQueue) {
  ThumbnailOrder order({0, 1, 2, 3, 4, 5, 6});
  EXPECT_EQ(order.next(), 0);
  EXPECT_EQ(order.next(), 1);
  // The last row listed comes out first, hence 5 before 6. Rows 0 and 1 were already given and
  // must not return.
  order.prefer({6, 5});
  EXPECT_EQ(order.next(), 5);
  EXPECT_EQ(order.next(), 6);
  EXPECT_EQ(drain(order), (QList<int>{2, 3, 4}));
}

}  // namespace
}  // namespace lumora
