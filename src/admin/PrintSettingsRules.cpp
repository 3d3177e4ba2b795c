/*
 * Pure rules behind the print settings: they read typed numbers, judge paper sizes and margins,
 * and build the labels shown. Nothing here stores anything; a refused input comes back as an empty
 * optional or a message for the operator. An edited margin passes through parsedNumber, is merged
 * into the stored list and is then checked against the paper side the caller supplies.
 */
#include "admin/PrintSettingsRules.h"

#include "core/Localization.h"
#include "photo/ImageFiles.h"
#include "settings/PrintFormatSettings.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace lumora {

namespace {

// strtod reads the decimal point of the process locale; the fields always use ".".
locale_t cLocale() {
  // Made once, on the first call, and kept for the life of the process.
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

// 300 dots per inch over 25.4 mm per inch, about 11.81 pixels per millimetre.
constexpr double pixelsPerMM = 300.0 / 25.4;

}  // namespace

std::optional<double> parsedNumber(const QString& text) {
  // strtod skips leading spaces by itself, so " 5" would pass without this check.
  if (text.isEmpty() || text.front().isSpace() || text.back().isSpace()) return std::nullopt;
  QString point = text;
  // "12,5" becomes "12.5"; "1,234.5" becomes "1.234.5", where strtod stops at the second point and
  // the end check below refuses it.
  point.replace(u',', u'.');
  // "nan(...)" is a C spelling, not one the fields take.
  if (point.contains(u'(')) return std::nullopt;
  const QByteArray bytes = point.toUtf8();
  char* end = nullptr;
  const double value = strtod_l(bytes.constData(), &end, cLocale());
  // An end at the start means no number was read; an end before the last byte means text is left
  // over, as in "12mm".
  if (end == bytes.constData() || end != bytes.constData() + bytes.size()) return std::nullopt;
  return value;
}

QList<PrintFormat> usedGeneralizedFormats(const QList<PrintDesign>& designs) {
  QList<PrintFormat> formats;
  for (const PrintDesign& design : designs) {
    switch (design.format) {
      case PrintFormat::landscape10x15:
      case PrintFormat::portrait10x15:
      case PrintFormat::strip5x15:
      case PrintFormat::landscape5x15:
      case PrintFormat::custom:
        continue;
      default:
        if (!formats.contains(design.format)) formats.append(design.format);
    }
  }
  std::sort(formats.begin(), formats.end(),
            [](PrintFormat a, PrintFormat b) { return rawValue(a) < rawValue(b); });
  return formats;
}

QString printerDisplayName(const QString& name) {
  return name == noPrinterName ? Lumora::tr("Aucune") : name;
}

QString customPaperProblem(double widthMM, double heightMM) {
  // The finite test is needed for nan, which no "<= 0" comparison catches.
  if (!std::isfinite(widthMM) || !std::isfinite(heightMM) || widthMM <= 0 || heightMM <= 0)
    return Lumora::tr("Largeur et hauteur doivent être des nombres supérieurs à 0 mm.");
  if (!fitsCanvas(QSizeF(pixelsAt300Dpi(widthMM), pixelsAt300Dpi(heightMM))))
    return Lumora::tr("Ce format dépasse la taille de page que l'impression sait préparer.");
  return {};
}

QString wholeMillimetres(double value) {
  if (!std::isfinite(value)) return QString::number(value);
  // Cut before formatting, because 'f' with 0 decimals rounds: 101.6 gives "101", not "102".
  return QString::number(std::trunc(value), 'f', 0);
}

QString customFormatHeader(const CustomPaperFormat& format) {
  return format.name + QStringLiteral(" — ") + wholeMillimetres(format.widthMM) + u'×' +
         wholeMillimetres(format.heightMM) + QStringLiteral("mm");
}

MarginEdit editedMargins(const QList<double>& stored, int index, const QString& text, double shorterSideMM) {
  // An index outside the four margins stores nothing and gives no message either.
  if (index < 0 || index > 3) return {std::nullopt, {}};
  const std::optional<double> value = parsedNumber(text.trimmed());
  if (!value || !std::isfinite(*value) || *value < 0)
    return {std::nullopt, Lumora::tr("Marge refusée : entrez un nombre de millimètres positif ou nul.")};
  QList<double> margins = stored.mid(0, 4);
  while (margins.size() < 4) margins.append(0);
  margins[index] = *value;
  // Entries 0 and 1 face each other, as do 2 and 3. Both pairs are held to the shorter side, and a
  // sum equal to it is refused: 60 + 40 on a 100 mm side leaves nothing.
  if (margins[0] + margins[1] >= shorterSideMM || margins[2] + margins[3] >= shorterSideMM)
    return {std::nullopt, Lumora::tr("Marge refusée : deux marges opposées ne laisseraient plus de place sur le papier.")};
  return {margins, {}};
}

QString marginText(double value) {
  if (value == std::trunc(value)) return QString::number(value, 'f', 0);
  return QString::number(value, 'f', 1);
}

double shorterSideMM(PrintFormat format, const std::optional<CustomPaperFormat>& custom) {
  // Custom paper without a stored size falls through to the format's own pixel size.
  if (format == PrintFormat::custom && custom) return std::min(custom->widthMM, custom->heightMM);
  const QSizeF pixels = sizeInPixels(format, PrintResolution::standard300);
  return std::min(pixels.width(), pixels.height()) / pixelsPerMM;
}

}  // namespace lumora
