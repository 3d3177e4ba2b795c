/*
 * Runs the recovery popover from opening to the chosen action. `open` resets the code pad and
 * presents the popover, a match on the pad sets `isAuthenticated_`, and `runAction` closes the
 * popover before handing the action over. `showsPad` is derived from the event's code and that
 * flag, so a change of either must emit `showsPadChanged`.
 */
#include "home/RecoveryMenuModel.h"

#include <QPointer>

namespace lumora {

RecoveryMenuModel::RecoveryMenuModel(AppSettings& settings, UserDefaults& defaults, Scheduler& scheduler,
                                     RecoveryManager& recovery, QObject* parent)
    : QObject(parent),
      settings_(settings),
      defaults_(defaults),
      scheduler_(scheduler),
      recovery_(recovery),
      pad_(PinPadModel::Kind::recovery,
           {scheduler, [this] { return settings_.activeEvent().config.recoveryMenu.pinCode; }, [this] { close(); },
            [this] { setIsAuthenticated(true); }}) {
  connect(&settings_, &AppSettings::activeEventChanged, this, [this] {
    emit showsPadChanged();
    emit actionsChanged();
  });
  // Monitoring settings can change without the active event changing, and the action list is
  // computed from the settings.
  connect(&settings_, &AppSettings::monitoringConfigChanged, this, &RecoveryMenuModel::actionsChanged);
}

bool RecoveryMenuModel::showsPad() const {
  return !settings_.activeEvent().config.recoveryMenu.pinCode.isEmpty() && !isAuthenticated_;
}

QVariantList RecoveryMenuModel::actions() const {
  QVariantList list;
  for (RecoveryMenuAction action : visibleRecoveryActions(settings_, defaults_)) {
    list.append(QVariantMap{{QStringLiteral("id"), rawValue(action)},
                            {QStringLiteral("title"), displayName(action)},
                            {QStringLiteral("icon"), icon(action)},
                            {QStringLiteral("tint"), tint(action)}});
  }
  return list;
}

void RecoveryMenuModel::open() {
  // A reopening within the delay below must not skip the code.
  setIsAuthenticated(false);
  pad_.prepare();
  // Nothing here listens to `defaults_`, so the list is announced again at each opening to pick up
  // changes made there.
  emit actionsChanged();
  setIsPresented(true);
}

void RecoveryMenuModel::close() {
  setIsPresented(false);
}

void RecoveryMenuModel::runAction(const QString& id) {
  const std::optional<RecoveryMenuAction> action = recoveryMenuActionFromRawValue(id);
  // An unknown id does nothing, nor does a known one while the code is still owed.
  if (!action || showsPad()) return;
  close();
  recovery_.runMenuAction(*action);
}

void RecoveryMenuModel::setIsPresented(bool presented) {
  if (isPresented_ == presented) return;
  isPresented_ = presented;
  emit isPresentedChanged();
  if (presented) return;
  // Until the delay ends `showsPad` keeps its value, so the content does not switch back to the
  // pad right after closing. The check of `isPresented_` spares a popover that was reopened and
  // unlocked in the meantime.
  scheduler_.after(forgetCodeAfter, [self = QPointer<RecoveryMenuModel>(this)] {
    if (self && !self->isPresented_) self->setIsAuthenticated(false);
  });
}

void RecoveryMenuModel::setIsAuthenticated(bool authenticated) {
  if (isAuthenticated_ == authenticated) return;
  isAuthenticated_ = authenticated;
  emit showsPadChanged();
}

}  // namespace lumora

#include "moc_RecoveryMenuModel.cpp"
