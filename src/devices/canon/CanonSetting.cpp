/*
 * Translates between camera codes and the labels people read, using one fixed table per setting.
 * Each table is built on first use and returned by reference; hex and label scan whichever table
 * the caller passes, so code and table must belong together: 0x48 is "100" for ISO, "1/4" for Tv
 * and "16" for Av.
 */
#include "devices/canon/CanonSetting.h"

namespace lumora {

// Both fields are mixed in, so rows of different tables that share a code but not a label hash
// from different input.
size_t qHash(const CanonSetting& setting, size_t seed) {
  return qHashMulti(seed, setting.hex, setting.label);
}

namespace CanonSettingMapper {

// Beyond Auto, 8 codes make one doubling: 0x48 is 100, 0x50 is 200.
const QList<CanonSetting>& isoValues() {
  static const QList<CanonSetting> table = {
      {0x00, QStringLiteral("Auto")},  {0x48, QStringLiteral("100")},  {0x50, QStringLiteral("200")},
      {0x58, QStringLiteral("400")},   {0x60, QStringLiteral("800")},  {0x68, QStringLiteral("1600")},
      {0x70, QStringLiteral("3200")},  {0x78, QStringLiteral("6400")}, {0x80, QStringLiteral("12800")},
      {0x88, QStringLiteral("25600")},
  };
  return table;
}

// Again 8 codes per stop, with thirds at +3 and +5: 0x70 is 1/125, 0x73 1/160, 0x75 1/200, 0x78
// 1/250.
const QList<CanonSetting>& tvValues() {
  static const QList<CanonSetting> table = {
      {0x48, QStringLiteral("1/4")},    {0x4B, QStringLiteral("1/5")},    {0x4D, QStringLiteral("1/6")},
      {0x50, QStringLiteral("1/8")},    {0x53, QStringLiteral("1/10")},   {0x55, QStringLiteral("1/13")},
      {0x58, QStringLiteral("1/15")},   {0x5B, QStringLiteral("1/20")},   {0x5D, QStringLiteral("1/25")},
      {0x60, QStringLiteral("1/30")},   {0x63, QStringLiteral("1/40")},   {0x65, QStringLiteral("1/50")},
      {0x68, QStringLiteral("1/60")},   {0x6B, QStringLiteral("1/80")},   {0x6D, QStringLiteral("1/100")},
      {0x70, QStringLiteral("1/125")},  {0x73, QStringLiteral("1/160")},  {0x75, QStringLiteral("1/200")},
      {0x78, QStringLiteral("1/250")},  {0x7B, QStringLiteral("1/320")},  {0x7D, QStringLiteral("1/400")},
      {0x80, QStringLiteral("1/500")},  {0x83, QStringLiteral("1/640")},  {0x85, QStringLiteral("1/800")},
      {0x88, QStringLiteral("1/1000")}, {0x8B, QStringLiteral("1/1250")}, {0x8D, QStringLiteral("1/1600")},
      {0x90, QStringLiteral("1/2000")},
  };
  return table;
}

// Same spacing as Tv; a higher code means a smaller opening, from 0x18 for 2.0 to 0x20 for 2.8.
const QList<CanonSetting>& avValues() {
  static const QList<CanonSetting> table = {
      {0x10, QStringLiteral("1.4")}, {0x13, QStringLiteral("1.6")}, {0x15, QStringLiteral("1.8")},
      {0x18, QStringLiteral("2.0")}, {0x1B, QStringLiteral("2.2")}, {0x1D, QStringLiteral("2.5")},
      {0x20, QStringLiteral("2.8")}, {0x23, QStringLiteral("3.2")}, {0x25, QStringLiteral("3.5")},
      {0x28, QStringLiteral("4.0")}, {0x2B, QStringLiteral("4.5")}, {0x2D, QStringLiteral("5.0")},
      {0x30, QStringLiteral("5.6")}, {0x33, QStringLiteral("6.3")}, {0x35, QStringLiteral("7.1")},
      {0x38, QStringLiteral("8.0")}, {0x3B, QStringLiteral("9.0")}, {0x3D, QStringLiteral("10")},
      {0x40, QStringLiteral("11")},  {0x43, QStringLiteral("13")},  {0x45, QStringLiteral("14")},
      {0x48, QStringLiteral("16")},  {0x4B, QStringLiteral("18")},  {0x4D, QStringLiteral("20")},
      {0x50, QStringLiteral("22")},
  };
  return table;
}

// Plain identifiers without spacing; 7 has no row, so label() gives "Inconnu" for it.
const QList<CanonSetting>& wbValues() {
  static const QList<CanonSetting> table = {
      {0, QStringLiteral("Auto")},         {1, QStringLiteral("Lumière du jour")}, {2, QStringLiteral("Nuageux")},
      {3, QStringLiteral("Tungstène")},    {4, QStringLiteral("Fluorescent")},     {5, QStringLiteral("Flash")},
      {6, QStringLiteral("Personnalisé")}, {8, QStringLiteral("Ombre")},
  };
  return table;
}

// The match is on exact text: "4" doesn't find "4.0". A missing label gives nullopt rather than 0,
// because 0 is the valid code for Auto.
std::optional<quint32> hex(const QString& label, const QList<CanonSetting>& table) {
  for (const CanonSetting& row : table)
    if (row.label == label) return row.hex;
  return std::nullopt;
}

// An unlisted code still yields displayable text, but "Inconnu" is in no table, so hex() can't
// turn it back into a code.
QString label(quint32 code, const QList<CanonSetting>& table) {
  for (const CanonSetting& row : table)
    if (row.hex == code) return row.label;
  return QStringLiteral("Inconnu");
}

}  // namespace CanonSettingMapper

}  // namespace lumora
