#pragma once

#include "photo/PrintManager.h"

#include <QString>
#include <QVariantMap>

namespace lumora {

// What a print popup shows once the print engine has answered: the green tick
// and "L'impression est en cours…" only for sheets a print queue took, with
// the copies that really went out; a warning symbol and the reason otherwise.
struct PrintOutcomeView {
  bool sent = false;
  int copies = 0;  // copies that went out: sheets × copies per sheet
  QString symbol;
  QString headline;
  QString detail;

  // `copiesAsked` as the guest chose them; a strip sheet carries two copies.
  static PrintOutcomeView of(const PrintResult& result, int copiesAsked, int copiesPerSheet);
  // {sent, copies, symbol, headline, detail} for the screens.
  QVariantMap toMap() const;
};

}  // namespace lumora
