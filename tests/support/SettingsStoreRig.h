#pragma once

#include "settings/AppSettings.h"
#include "support/InMemorySecureStore.h"

#include <QTemporaryDir>

namespace lumora::test {

// A real settings store in a temporary folder, with a Pictures folder of its own there.
struct SettingsStoreRig {
  QTemporaryDir dir;
  QString pictures = dir.filePath(QStringLiteral("Pictures"));
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  InMemorySecureStore keyring;
  AppSettings settings{defaults, keyring};

  const EventConfig& config() const { return settings.activeEvent().config; }
};

}  // namespace lumora::test
