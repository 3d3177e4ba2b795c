#pragma once

#include <QList>

#include <optional>
#include <vector>

namespace lumora {

// The order in which a listing makes its missing thumbnails: the rows a cell
// on screen asked for first, the latest asked first (the guest is looking
// there now), then the rest from the top of the list, each row once.
class ThumbnailOrder {
 public:
  // `missing` are the rows without a thumbnail, in list order.
  explicit ThumbnailOrder(const QList<int>& missing);

  // Rows shown on screen, asked for in this order.
  void prefer(const QList<int>& rows);
  // The next row to make, or none when every missing row was given.
  std::optional<int> next();

 private:
  bool take(int row);

  QList<int> missing_;
  qsizetype cursor_ = 0;
  QList<int> preferred_;
  std::vector<bool> pending_;
};

}  // namespace lumora
