/*
 * Turns a print result into the symbol and French texts of a popup, then into a map keyed by field
 * name. Sent results are worded by copies, the others by outcome.
 */
#include "photo/PrintOutcomeView.h"

#include "core/Localization.h"

namespace lumora {

PrintOutcomeView PrintOutcomeView::of(const PrintResult& result, int copiesAsked, int copiesPerSheet) {
  if (result.sent()) {
    const int copies = result.sheets * copiesPerSheet;
    QString headline;
    // Sheets are whole, so copies can exceed the request: 5 asked at 2 per sheet on 3 sheets gives
    // 6, no shortfall. With 2 sheets, 4 is below 5 and the limit is named.
    if (copies < copiesAsked)
      headline = copies == 1 ? Lumora::tr("1 copie sur %1 : limite atteinte").arg(copiesAsked)
                             : Lumora::tr("%1 copies sur %2 : limite atteinte").arg(copies).arg(copiesAsked);
    else
      headline = copies == 1 ? Lumora::tr("1 copie envoyée à l'imprimante !")
                             : Lumora::tr("%1 copies envoyées à l'imprimante !").arg(copies);
    return {true, copies, QStringLiteral("checkmark.circle.fill"), headline, Lumora::tr("L'impression est en cours…")};
  }
  QString headline;
  switch (result.outcome) {
    case PrintOutcome::limitReached:
      headline = Lumora::tr("Limite d'impression atteinte.");
      break;
    case PrintOutcome::noPrinter:
      headline = Lumora::tr("Aucune imprimante n'est configurée.");
      break;
    case PrintOutcome::printerStopped:
      headline = Lumora::tr("L'imprimante est à l'arrêt.");
      break;
    // Outcomes such as refusedByQueue or noRoom share this general headline; result.message is not
    // carried into the view.
    default:
      headline = Lumora::tr("L'impression n'a pas pu être lancée.");
      break;
  }
  return {false, 0, QStringLiteral("exclamationmark.triangle.fill"), headline, Lumora::tr("Rien n'a été imprimé.")};
}

QVariantMap PrintOutcomeView::toMap() const {
  return {{QStringLiteral("sent"), sent},
          {QStringLiteral("copies"), copies},
          {QStringLiteral("symbol"), symbol},
          {QStringLiteral("headline"), headline},
          {QStringLiteral("detail"), detail}};
}

}  // namespace lumora
