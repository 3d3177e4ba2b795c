#pragma once

#include "core/Scheduler.h"
#include "core/UserDefaults.h"
#include "home/PinPadModel.h"
#include "settings/AppSettings.h"
#include "supervision/RecoveryManager.h"

#include <QObject>
#include <QVariantList>

namespace lumora {

// The guests' recovery popover: its recovery code pad when the event has a
// code, then the list of visible actions; a tapped action closes the popover
// and goes to the recovery manager.
class RecoveryMenuModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isPresented READ isPresented NOTIFY isPresentedChanged)
  Q_PROPERTY(bool showsPad READ showsPad NOTIFY showsPadChanged)
  // One map per visible action: id, title, icon (a system symbol name), tint.
  Q_PROPERTY(QVariantList actions READ actions NOTIFY actionsChanged)
  Q_PROPERTY(PinPadModel* pad READ pad CONSTANT)

 public:
  RecoveryMenuModel(AppSettings& settings, UserDefaults& defaults, Scheduler& scheduler, RecoveryManager& recovery,
                    QObject* parent = nullptr);

  bool isPresented() const { return isPresented_; }
  bool showsPad() const;
  QVariantList actions() const;
  PinPadModel* pad() { return &pad_; }
  bool isAuthenticated() const { return isAuthenticated_; }

  Q_INVOKABLE void open();
  Q_INVOKABLE void close();
  Q_INVOKABLE void runAction(const QString& id);

  // The code is asked again when the popover opens this long after closing.
  static constexpr Scheduler::Duration forgetCodeAfter{500};

 signals:
  void isPresentedChanged();
  void showsPadChanged();
  void actionsChanged();

 private:
  void setIsPresented(bool presented);
  void setIsAuthenticated(bool authenticated);

  AppSettings& settings_;
  UserDefaults& defaults_;
  Scheduler& scheduler_;
  RecoveryManager& recovery_;
  PinPadModel pad_;
  bool isPresented_ = false;
  bool isAuthenticated_ = false;
};

}  // namespace lumora
