#pragma once

#include "cloud/AuthManager.h"
#include "support/BackendRig.h"

#include <QTemporaryDir>

namespace lumora::test {

// What the account manager stands on: the development backend and a client
// of it whose session lives in a keyring in memory, and the booth's settings
// in a temporary folder.
struct AccountRig : BackendRig {
  // A small digest count: the offline cache would spend a second per sign-in otherwise.
  static constexpr int digestIterations = 64;
  static inline const QUrl site{QStringLiteral("https://site.test")};

  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  InMemorySecureStore secrets;
  AppSettings settings{defaults, secrets};
  std::unique_ptr<BackendClient> client = makeClient();
};

}  // namespace lumora::test
