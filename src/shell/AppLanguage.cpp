#include "shell/AppLanguage.h"

#include "core/Log.h"

#include <QCoreApplication>
#include <QLocale>

namespace lumora {

AppLanguage currentAppLanguage(const UserDefaults& defaults) {
  const QStringList codes = defaults.value(appleLanguagesKey).toStringList();
  if (codes.isEmpty()) return AppLanguage::system;
  return enumFromRawValue<AppLanguage>(codes.first()).value_or(AppLanguage::system);
}

void storeAppLanguage(AppLanguage language, UserDefaults& defaults) {
  if (language == AppLanguage::system)
    defaults.remove(appleLanguagesKey);
  else
    defaults.setValue(appleLanguagesKey, QStringList{rawValue(language)});
  // A relaunch follows at once: the new process must read the choice from disk.
  defaults.sync();
}

bool applyAndRelaunch(AppLanguage language, UserDefaults& defaults, const RelaunchSteps& steps) {
  storeAppLanguage(language, defaults);
  if (relaunch(steps)) return true;
  logLine(QStringLiteral("❌ Redémarrage impossible : la langue s'appliquera au prochain lancement"));
  return false;
}

std::unique_ptr<QTranslator> installInterfaceTranslator(AppLanguage language) {
  const QLocale locale = language == AppLanguage::system ? QLocale::system() : QLocale(rawValue(language));
  auto translator = std::make_unique<QTranslator>();
  // The texts are written in French; the French catalogue holds their plural
  // forms ("1 seconde", "5 secondes") and serves any language without one of
  // its own. Dates and numbers speak the language of the catalogue in force.
  if (translator->load(locale, QStringLiteral("lumora"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
    QLocale::setDefault(locale);
  } else {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    if (!translator->load(QStringLiteral("lumora_fr"), QStringLiteral(":/i18n"))) return nullptr;
  }
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace lumora
