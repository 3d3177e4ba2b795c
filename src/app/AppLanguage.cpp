#include "app/AppLanguage.h"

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
  steps.markSessionClean();
  if (!steps.startNewInstance()) {
    steps.keepRunning();
    logLine(QStringLiteral("❌ Redémarrage impossible : la langue s'appliquera au prochain lancement"));
    return false;
  }
  steps.quit();
  return true;
}

std::unique_ptr<QTranslator> installInterfaceTranslator(AppLanguage language) {
  const QLocale locale = language == AppLanguage::system ? QLocale::system() : QLocale(rawValue(language));
  auto translator = std::make_unique<QTranslator>();
  // Dates and numbers speak the interface's language, which is French, the
  // source language, wherever no catalogue answers.
  if (!translator->load(locale, QStringLiteral("lumora"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    return nullptr;
  }
  QLocale::setDefault(locale);
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace lumora
