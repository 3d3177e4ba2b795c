/*
 * Holds the booth's current mode, the admin flag and an optional forced design index, and signals
 * their changes. At construction a stored auto-launch event, if still among the saved events,
 * makes home the starting mode. Later changes go through setters that stay silent when the value
 * is the same.
 */
#include "app/AppRouter.h"

#include "settings/BoothEvent.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace lumora {

namespace {

const QString autoLaunchKey = QStringLiteral("autoLaunchEventID");

// Malformed JSON, a root that is not an array and a DecodeError all answer false, which makes the
// constructor drop the stored ID.
bool storedListHolds(const QByteArray& stored, const QString& eventID) {
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(stored, &parseError);
  if (parseError.error != QJsonParseError::NoError || !document.isArray()) return false;
  try {
    const QList<BoothEvent> events = decodeJson<QList<BoothEvent>>(document.array());
    return std::any_of(events.cbegin(), events.cend(), [&](const BoothEvent& event) { return event.id == eventID; });
  } catch (const DecodeError&) {
    return false;
  }
}

}  // namespace

AppRouter::AppRouter(UserDefaults& defaults, QObject* parent) : QObject(parent) {
  const QString autoLaunchID = defaults.string(autoLaunchKey);
  if (autoLaunchID.isEmpty()) return;
  if (storedListHolds(defaults.data(QStringLiteral("savedAllEvents")), autoLaunchID)) {
    currentMode_ = AppMode::home;
    return;
  }
  defaults.remove(autoLaunchKey);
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
  // An invalid QVariant stands for no forced index, so index 0 stays distinct from none.
  return forcedDesignIndex_ ? QVariant(*forcedDesignIndex_) : QVariant();
}

}  // namespace lumora
