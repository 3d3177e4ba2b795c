#pragma once

#include "admin/AdminPanelModel.h"
#include "shell/AppRouter.h"
#include "settings/AppSettings.h"
#include "support/InMemorySecureStore.h"

#include <QStringList>
#include <QTemporaryDir>

namespace lumora::test {

// An admin panel over a real router and store, whose window actions and
// sign-out are recorded, in the order they happen, with the router's moves.
struct AdminRig {
  AdminRig() {
    QObject::connect(&router, &AppRouter::currentModeChanged, [this] {
      calls << QStringLiteral("navigate %1").arg(QVariant::fromValue(router.currentMode()).toString());
    });
  }

  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  InMemorySecureStore keyring;
  AppSettings settings{defaults, keyring};
  AppRouter router{defaults, settings};
  QStringList calls;
  AdminPanelModel panel{router, defaults,
                        AdminPanelActions{[this] { calls << QStringLiteral("toggleFullScreen"); },
                                          [this] { calls << QStringLiteral("quit"); },
                                          [this] { calls << QStringLiteral("logout"); }}};
};

}  // namespace lumora::test
