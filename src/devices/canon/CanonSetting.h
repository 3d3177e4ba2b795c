#pragma once

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <optional>

namespace lumora {

// One value of a Canon exposure property: the SDK code and the label the
// operator sees.
struct CanonSetting {
  quint32 hex = 0;
  QString label;

  bool operator==(const CanonSetting&) const = default;
};

size_t qHash(const CanonSetting& setting, size_t seed = 0);

// The label tables of the four exposure properties and the lookups between
// labels and codes. Each property is looked up only in its own table.
namespace CanonSettingMapper {

const QList<CanonSetting>& isoValues();  // property 0x402
const QList<CanonSetting>& tvValues();   // property 0x406
const QList<CanonSetting>& avValues();   // property 0x405
const QList<CanonSetting>& wbValues();   // property 0x106

// The code of the first row whose label equals `label` exactly.
std::optional<quint32> hex(const QString& label, const QList<CanonSetting>& table);
// The label of the first row with `code`, "Inconnu" when none.
QString label(quint32 code, const QList<CanonSetting>& table);

}  // namespace CanonSettingMapper

}  // namespace lumora
