#pragma once

#include "settings/CustomPaperFormat.h"
#include "settings/PrintDesign.h"
#include "settings/PrintFormat.h"

#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>

namespace lumora {

// The number an operator typed in a size or margin field: a comma reads as a
// decimal point, whatever the system's locale; the whole text must be one
// number (sign, digits, point, exponent; inf, infinity, nan; hexadecimal),
// with no space around it. None for anything else.
std::optional<double> parsedNumber(const QString& text);

// The standard formats the designs use that have a printer row of their own:
// not the two 10x15 and two 5x15 formats, nor custom paper; each once, in the
// order of their labels.
QList<PrintFormat> usedGeneralizedFormats(const QList<PrintDesign>& designs);

// A printer name as a picker shows it: "Aucune" in the interface language.
QString printerDisplayName(const QString& name);

// Whether a custom paper of this size can be laid out and printed: the same
// canvas bounds the template editor applies to any page. Empty when it can,
// else the reason to show.
QString customPaperProblem(double widthMM, double heightMM);

// The whole millimetres of a size, cut toward zero; sizes no integer can hold
// are written as they are rather than wrapped.
QString wholeMillimetres(double value);

// "Bannière — 100×150mm".
QString customFormatHeader(const CustomPaperFormat& format);

// The outcome of typing `text` in margin `index` of a stored list: the four
// margins to store, or the message why nothing is stored. A list shorter than
// four reads its missing margins as 0. `shorterSideMM` is the paper's shorter side.
struct MarginEdit {
  std::optional<QList<double>> margins;
  QString message;
};
MarginEdit editedMargins(const QList<double>& stored, int index, const QString& text, double shorterSideMM);

// A margin as its field shows it: whole millimetres plainly, fractions with one decimal.
QString marginText(double value);

// The paper's shorter side in millimetres, for the margins of `format`.
double shorterSideMM(PrintFormat format, const std::optional<CustomPaperFormat>& custom);

}  // namespace lumora
