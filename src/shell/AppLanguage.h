#pragma once

#include "shell/RelaunchSteps.h"
#include "core/JsonCoding.h"
#include "core/UserDefaults.h"

#include <QTranslator>

#include <memory>

namespace lumora {

// The interface language the operator forces, or the system's.
enum class AppLanguage { system, fr, en, de };

template <>
struct EnumTable<AppLanguage> {
  static constexpr const char* typeName = "AppLanguage";
  static constexpr std::array entries{
      std::pair{AppLanguage::system, "system"},
      std::pair{AppLanguage::fr, "fr"},
      std::pair{AppLanguage::en, "en"},
      std::pair{AppLanguage::de, "de"},
  };
};

inline const QString appleLanguagesKey = QStringLiteral("AppleLanguages");

// The choice in force: the first code of "AppleLanguages" in the booth's own
// settings when it is exactly one of the three, otherwise the system's.
AppLanguage currentAppLanguage(const UserDefaults& defaults);

// Stores the choice for the next start (system removes the key) and writes it to disk.
void storeAppLanguage(AppLanguage language, UserDefaults& defaults);

// Stores the choice and relaunches: a booth whose relaunch fails keeps serving
// in the old language. Returns whether it quits.
bool applyAndRelaunch(AppLanguage language, UserDefaults& defaults, const RelaunchSteps& steps);

// The catalogue of the language in force, installed on the application; the
// French one (the source texts' plural forms) for a language without its own.
// The default locale, which writes dates, follows the catalogue's language.
std::unique_ptr<QTranslator> installInterfaceTranslator(AppLanguage language);

}  // namespace lumora
