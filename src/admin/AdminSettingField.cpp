#include "admin/AdminSettingField.h"

#include <algorithm>
#include <cmath>

namespace lumora {

std::optional<QVariant> AdminSettingField::normalized(const QVariant& value) const {
  if (kind == Kind::toggle) {
    if (value.typeId() != QMetaType::Bool) return std::nullopt;
    return value;
  }
  bool isNumber = false;
  const double number = value.toDouble(&isNumber);
  if (!isNumber || !std::isfinite(number)) return std::nullopt;
  // Counted in steps from the bottom of the range, so 0.1 + 6 × 0.1 lands on 0.7 and not beside it.
  const double steps = std::round((std::clamp(number, from, to) - from) / step);
  const double landed = std::clamp(std::round((from + steps * step) * 1e6) / 1e6, from, to);
  if (kind == Kind::count) return QVariant(static_cast<int>(landed));
  return QVariant(landed);
}

}  // namespace lumora
