/*
 * Hands out missing rows through next(), where both the preferred rows and the walk down the list
 * pass through take(), whose flags in pending_ stop a row being given twice.
 */
#include "gallery/ThumbnailOrder.h"

#include <algorithm>

namespace lumora {

ThumbnailOrder::ThumbnailOrder(const QList<int>& missing) : missing_(missing) {
  // One flag per row up to the highest missing one: rows 2 and 5 need six. Rows must not be
  // negative, as they index the flags directly.
  const int rows = missing.isEmpty() ? 0 : *std::max_element(missing.begin(), missing.end()) + 1;
  pending_.assign(std::size_t(rows), false);
  for (const int row : missing) pending_[std::size_t(row)] = true;
}

void ThumbnailOrder::prefer(const QList<int>& rows) { preferred_.append(rows); }

std::optional<int> ThumbnailOrder::next() {
  while (!preferred_.isEmpty()) {
    // Taken from the end: after prefer({2, 5}), row 5 comes before row 2.
    const int row = preferred_.takeLast();
    if (take(row)) return row;
  }
  while (cursor_ < missing_.size()) {
    const int row = missing_[cursor_++];
    if (take(row)) return row;
  }
  return std::nullopt;
}

bool ThumbnailOrder::take(int row) {
  if (row < 0 || std::size_t(row) >= pending_.size() || !pending_[std::size_t(row)]) return false;
  pending_[std::size_t(row)] = false;
  return true;
}

}  // namespace lumora
