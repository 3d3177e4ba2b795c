#pragma once

#include <QString>
#include <QVariant>

#include <cstddef>
#include <optional>

namespace lumora {

// One configuration key a section's control writes, with what that control can
// produce: a switch gives a Bool; a stepper a whole number and a slider a
// measure, each within from..to on its own steps.
struct AdminSettingField {
  enum class Kind { toggle, count, measure };

  const char* key;
  Kind kind;
  double from = 0;
  double to = 0;
  // A count or measure lands on a multiple of this step.
  double step = 1;

  // The value as the control would have produced it, or nothing for a value no control produces.
  std::optional<QVariant> normalized(const QVariant& value) const;
};

// The field of `fields` named `key`, or null.
template <std::size_t N>
const AdminSettingField* findSettingField(const AdminSettingField (&fields)[N], const QString& key) {
  for (const AdminSettingField& field : fields)
    if (key == QLatin1String(field.key)) return &field;
  return nullptr;
}

}  // namespace lumora
