#include "admin/KeyboardLayouts.h"

namespace lumora {

QString keyboardLayoutFor(const QLocale& interfaceLocale) {
  switch (interfaceLocale.language()) {
    case QLocale::German:
      return QStringLiteral("de_DE");
    case QLocale::English:
      return QStringLiteral("en_US");
    default:
      return QStringLiteral("fr_FR");
  }
}

QStringList lettersAboveKeys(const QString& layout) {
  if (layout == QLatin1StringView("fr_FR"))
    return {QStringLiteral("é"), QStringLiteral("è"), QStringLiteral("à"),
            QStringLiteral("ç"), QStringLiteral("ù"), QStringLiteral("ê")};
  // The German keys hold ä, ö and ü; ß hides under a held s.
  if (layout == QLatin1StringView("de_DE")) return {QStringLiteral("ß")};
  return {};
}

}  // namespace lumora
