#include "shell/AppRouter.h"

#include <algorithm>

namespace lumora {

namespace {

const QString autoLaunchKey = QStringLiteral("autoLaunchEventID");

}  // namespace

AppRouter::AppRouter(UserDefaults& defaults, const AppSettings& settings, QObject* parent) : QObject(parent) {
  const QString autoLaunchID = defaults.string(autoLaunchKey);
  if (autoLaunchID.isEmpty()) return;
  const QList<BoothEvent>& events = settings.allEvents();
  if (std::any_of(events.cbegin(), events.cend(), [&](const BoothEvent& event) { return event.id == autoLaunchID; })) {
    currentMode_ = AppMode::home;
    return;
  }
  if (!settings.eventListWasUnreadable()) defaults.remove(autoLaunchKey);
}

void AppRouter::navigate(AppMode mode) {
  if (mode == currentMode_) return;
  currentMode_ = mode;
  emit currentModeChanged();
}

void AppRouter::setIsAdmin(bool isAdmin) {
  if (isAdmin == isAdmin_) return;
  isAdmin_ = isAdmin;
  emit isAdminChanged();
}

void AppRouter::setForcedDesignIndex(std::optional<int> index) {
  if (index == forcedDesignIndex_) return;
  forcedDesignIndex_ = index;
  emit forcedDesignIndexChanged();
}

QVariant AppRouter::forcedDesignIndexValue() const {
  return forcedDesignIndex_ ? QVariant(*forcedDesignIndex_) : QVariant();
}

}  // namespace lumora
