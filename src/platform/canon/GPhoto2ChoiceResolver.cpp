/*
 * Translates in both directions between the SDK interface's value codes and the texts of the
 * camera's configuration widgets. One table, built on first use, pairs codes with labels, and both
 * sides of a comparison pass through normalized(). learn() records which of the camera's own
 * choices stands for which code, and choiceFor() answers from that record, so learn() has to come
 * first; codeFor() needs only the table.
 */
#include "platform/canon/GPhoto2ChoiceResolver.h"

#include <QRegularExpression>

namespace lumora::canon {

namespace {

// The texts are the library's own (its drivers' labels in libgphoto2 2.5.30,
// as its message catalogue lists them); the drivers print apertures without a
// trailing ".0" and shutter speeds as fractions, and normalized() meets the
// other dresses of the same numbers.
std::vector<GPhoto2LabelVariants> buildTable() {
  // The first label of a row has a second role: choiceFor() returns it for a widget that lists no
  // choices, so evfModeOn goes out as "1" and not as "On". Changing the order of labels changes
  // what is written to such a camera.
  std::vector<GPhoto2LabelVariants> rows = {
      {property::isoSpeed, 0x00, {"Auto", "Auto ISO", "ISO Auto"}},
      {property::whiteBalance, 0, {"Auto"}},
      {property::whiteBalance, 1, {"Daylight"}},
      {property::whiteBalance, 2, {"Cloudy"}},
      {property::whiteBalance, 3, {"Tungsten", "Incandescent"}},
      {property::whiteBalance, 4, {"Fluorescent"}},
      {property::whiteBalance, 5, {"Flash"}},
      {property::whiteBalance, 6, {"Manual", "Custom", "Preset"}},
      {property::whiteBalance, 8, {"Shadow", "Shade"}},
      {property::saveTo, 1, {"Memory card"}},
      {property::saveTo, 2, {"Internal RAM"}},
      {property::evfMode, value::evfModeOff, {"0", "Off"}},
      {property::evfMode, value::evfModeOn, {"1", "On"}},
      {property::evfOutputDevice, 0, {"Off"}},
      {property::evfOutputDevice, 1, {"TFT"}},
      {property::evfOutputDevice, value::evfOutputDevicePc, {"PC"}},
  };
  // Speeds and stops are the same digits in every version; only their dress differs.
  const std::pair<quint32, const char*> iso[] = {
      {0x40, "50"},    {0x48, "100"},   {0x4B, "125"},   {0x4D, "160"},    {0x50, "200"},   {0x53, "250"},
      {0x55, "320"},   {0x58, "400"},   {0x5B, "500"},   {0x5D, "640"},    {0x60, "800"},   {0x63, "1000"},
      {0x65, "1250"},  {0x68, "1600"},  {0x6B, "2000"},  {0x6D, "2500"},   {0x70, "3200"},  {0x73, "4000"},
      {0x75, "5000"},  {0x78, "6400"},  {0x7B, "8000"},  {0x7D, "10000"},  {0x80, "12800"}, {0x83, "16000"},
      {0x85, "20000"}, {0x88, "25600"}, {0x90, "51200"}, {0x98, "102400"},
  };
  // A full stop is 8 codes in these number tables, with the thirds between at +3 and +5: after
  // 1/60 at 0x68 come 1/80 at 0x6B, 1/100 at 0x6D and 1/125 at 0x70. The same code recurs across
  // properties, 0x48 being ISO 100, 1/4 and f/16, so it means nothing without its property.
  const std::pair<quint32, const char*> tv[] = {
      {0x48, "1/4"},    {0x4B, "1/5"},    {0x4D, "1/6"},    {0x50, "1/8"},    {0x53, "1/10"},   {0x55, "1/13"},
      {0x58, "1/15"},   {0x5B, "1/20"},   {0x5D, "1/25"},   {0x60, "1/30"},   {0x63, "1/40"},   {0x65, "1/50"},
      {0x68, "1/60"},   {0x6B, "1/80"},   {0x6D, "1/100"},  {0x70, "1/125"},  {0x73, "1/160"},  {0x75, "1/200"},
      {0x78, "1/250"},  {0x7B, "1/320"},  {0x7D, "1/400"},  {0x80, "1/500"},  {0x83, "1/640"},  {0x85, "1/800"},
      {0x88, "1/1000"}, {0x8B, "1/1250"}, {0x8D, "1/1600"}, {0x90, "1/2000"}, {0x93, "1/2500"}, {0x95, "1/3200"},
      {0x98, "1/4000"}, {0x9B, "1/5000"}, {0x9D, "1/6400"}, {0xA0, "1/8000"},
  };
  const std::pair<quint32, const char*> av[] = {
      {0x10, "1.4"}, {0x13, "1.6"}, {0x15, "1.8"}, {0x18, "2"},   {0x1B, "2.2"}, {0x1D, "2.5"}, {0x20, "2.8"},
      {0x23, "3.2"}, {0x25, "3.5"}, {0x28, "4"},   {0x2B, "4.5"}, {0x2D, "5"},   {0x30, "5.6"}, {0x33, "6.3"},
      {0x35, "7.1"}, {0x38, "8"},   {0x3B, "9"},   {0x3D, "10"},  {0x40, "11"},  {0x43, "13"},  {0x45, "14"},
      {0x48, "16"},  {0x4B, "18"},  {0x4D, "20"},  {0x50, "22"},  {0x53, "25"},  {0x55, "29"},  {0x58, "32"},
  };
  for (const auto& [code, label] : iso) rows.push_back({property::isoSpeed, code, {QString::fromLatin1(label)}});
  for (const auto& [code, label] : tv) rows.push_back({property::tv, code, {QString::fromLatin1(label)}});
  for (const auto& [code, label] : av) rows.push_back({property::av, code, {QString::fromLatin1(label)}});
  return rows;
}

// One form per value: lower case, no blanks, no "f/" before a number, no
// unit after one, no ".0" after a whole number.
QString normalized(const QString& label) {
  // The digit that must follow keeps words whole: "f/2.8" loses its prefix, "Flash" does not.
  static const QRegularExpression aperturePrefix(QStringLiteral("^f/?(?=\\d)"));
  static const QRegularExpression secondsSuffix(QStringLiteral("(?<=\\d)(s|sec|\")$"));
  static const QRegularExpression wholeNumber(QStringLiteral("^(\\d+)\\.0$"));
  // The order matters: blanks go first so the patterns meet no gaps, and the unit goes before the
  // ".0". "F/ 8.0" turns into "f/8.0", "8.0" and then "8", and "2.0 s" into "2.0s", "2.0" and then
  // "2".
  QString text = label.simplified().toLower();
  text.remove(QLatin1Char(' '));
  text.remove(aperturePrefix);
  text.remove(secondsSuffix);
  text.replace(wholeNumber, QStringLiteral("\\1"));
  return text;
}

}  // namespace

const std::vector<GPhoto2LabelVariants>& gphoto2LabelVariants() {
  static const std::vector<GPhoto2LabelVariants> table = buildTable();
  return table;
}

std::optional<quint32> codeOfGPhoto2Label(PropertyId property, const QString& label) {
  const QString key = normalized(label);
  for (const GPhoto2LabelVariants& row : gphoto2LabelVariants()) {
    // Labels repeat between properties, such as "Auto" for both ISO and white balance, so only
    // rows of the asked property may match.
    if (row.property != property) continue;
    for (const QString& variant : row.labels)
      if (normalized(variant) == key) return row.code;
  }
  return std::nullopt;
}

void GPhoto2ChoiceResolver::learn(PropertyId property, const QStringList& choices) {
  Learned learned;
  learned.freeText = choices.isEmpty();
  // A choice the table does not know is dropped and cannot be selected later. When two choices
  // share a code, emplace keeps the one the camera lists first: of "Custom" followed by "Manual",
  // "Custom" is the text sent for code 6.
  for (const QString& choice : choices)
    if (const auto code = codeOfGPhoto2Label(property, choice)) learned.choices.emplace(*code, choice);
  learned_[property] = std::move(learned);
}

void GPhoto2ChoiceResolver::clear() {
  learned_.clear();
}

std::optional<QString> GPhoto2ChoiceResolver::choiceFor(PropertyId property, quint32 code) const {
  const auto learned = learned_.find(property);
  if (learned == learned_.end()) return std::nullopt;
  if (const auto choice = learned->second.choices.find(code); choice != learned->second.choices.end())
    return choice->second;
  // A list without this code means the camera does not offer the value, so no label is made up for
  // it. Only a widget that gave no list falls back to the table, where ISO 0x48 becomes "100".
  if (!learned->second.freeText) return std::nullopt;
  for (const GPhoto2LabelVariants& row : gphoto2LabelVariants())
    if (row.property == property && row.code == code) return row.labels.first();
  return std::nullopt;
}

// Does not look at what was learned, so a current value is decoded even when the camera leaves it
// out of its choices.
quint32 GPhoto2ChoiceResolver::codeFor(PropertyId property, const QString& text) const {
  return codeOfGPhoto2Label(property, text).value_or(value::unknown);
}

}  // namespace lumora::canon
