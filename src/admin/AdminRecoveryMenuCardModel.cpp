/*
 * Backs the card that edits the active event's recovery menu. Reads go to the active event's
 * configuration and writes go through updateActiveEvent, so the model holds no copy of the
 * settings. The actions offered come from the settings and the user defaults together, and are
 * listed afresh on each read.
 */
#include "admin/AdminRecoveryMenuCardModel.h"

#include "supervision/RecoveryMenuAction.h"

namespace lumora {

AdminRecoveryMenuCardModel::AdminRecoveryMenuCardModel(AppSettings& settings, UserDefaults& defaults, QObject* parent)
    : QObject(parent), settings_(settings), defaults_(defaults),
      code_(settings, [](const EventConfig& config) { return config.recoveryMenu.pinCode; },
            [](EventConfig& config, const QString& code) { config.recoveryMenu.pinCode = code; }) {
  // Both settings signals end in changed(). The defaults are not watched here, so open() emits
  // changed() itself to have the lists read again.
  connect(&settings_, &AppSettings::activeEventChanged, this, &AdminRecoveryMenuCardModel::changed);
  connect(&settings_, &AppSettings::monitoringConfigChanged, this, &AdminRecoveryMenuCardModel::changed);
}

bool AdminRecoveryMenuCardModel::nothingShown() const {
  return visibleRecoveryActions(settings_, defaults_).isEmpty();
}

void AdminRecoveryMenuCardModel::open() {
  code_.reset();
  emit changed();
}

void AdminRecoveryMenuCardModel::setShowRecoveryButton(bool shown) {
  settings_.updateActiveEvent([&](BoothEvent& event) { event.config.showRecoveryButton = shown; });
}

bool AdminRecoveryMenuCardModel::setShown(const QString& key, bool shown) {
  // Checked before the update, so an unknown key never reaches the stored set.
  if (!recoveryMenuActionFromRawValue(key)) return false;
  settings_.updateActiveEvent([&](BoothEvent& event) {
    QSet<QString>& hidden = event.config.recoveryMenu.hiddenActions;
    // The set makes both branches repeatable: hiding a hidden action adds no second entry, and
    // showing a shown one removes nothing.
    if (shown)
      hidden.remove(key);
    else
      hidden.insert(key);
  });
  return true;
}

QVariantList AdminRecoveryMenuCardModel::actions(bool arduino) const {
  const QSet<QString>& hidden = settings_.activeEvent().config.recoveryMenu.hiddenActions;
  QVariantList rows;
  for (RecoveryMenuAction action : availableRecoveryActions(settings_, defaults_)) {
    // The same test is compared with true for one list and false for the other, so an available
    // action lands in exactly one of them.
    if (requiresArduino(action) != arduino) continue;
    const QString key = rawValue(action);
    rows.append(QVariantMap{{QStringLiteral("key"), key},
                            {QStringLiteral("title"), displayName(action)},
                            {QStringLiteral("isShown"), !hidden.contains(key)}});
  }
  return rows;
}

}  // namespace lumora

#include "moc_AdminRecoveryMenuCardModel.cpp"
