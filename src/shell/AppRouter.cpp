#include "shell/AppRouter.h"

#include <algorithm>

namespace lumora {

namespace {

const QString autoLaunchKey = QStringLiteral("autoLaunchEventID");
// Set while the booth is past its event selection; a clean quit clears it.
const QString resumeOnHomeKey = QStringLiteral("resumeOnHome");

}  // namespace

AppRouter::AppRouter(UserDefaults& defaults, const AppSettings& settings, QObject* parent)
    : QObject(parent), defaults_(defaults) {
  // A relaunch, asked or after a crash, comes back where the guests were
  // rather than on the operator's screen.
  if (defaults.boolValue(resumeOnHomeKey)) {
    currentMode_ = AppMode::home;
    return;
  }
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
  const bool pastSelection = mode != AppMode::eventSelection;
  if (pastSelection != (currentMode_ != AppMode::eventSelection)) defaults_.setValue(resumeOnHomeKey, pastSelection);
  currentMode_ = mode;
  emit currentModeChanged();
}

void AppRouter::forgetResume() {
  defaults_.remove(resumeOnHomeKey);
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

#include "moc_AppRouter.cpp"
