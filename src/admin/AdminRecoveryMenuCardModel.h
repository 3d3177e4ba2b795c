#pragma once

#include "admin/AdminPinCodeEntry.h"
#include "core/UserDefaults.h"

#include <QVariantList>

namespace lumora {

// The home screen's recovery menu: its button, the code that guards it, and
// which of the actions this booth can run it offers. What is hidden is
// stored, not what is shown, so an action that becomes available later is
// offered at once.
class AdminRecoveryMenuCardModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool showRecoveryButton READ showRecoveryButton NOTIFY changed)
  Q_PROPERTY(QVariantList standardActions READ standardActions NOTIFY changed)
  Q_PROPERTY(QVariantList arduinoActions READ arduinoActions NOTIFY changed)
  Q_PROPERTY(bool nothingShown READ nothingShown NOTIFY changed)
  Q_PROPERTY(lumora::AdminPinCodeEntry* code READ code CONSTANT)

 public:
  AdminRecoveryMenuCardModel(AppSettings& settings, UserDefaults& defaults, QObject* parent = nullptr);

  bool showRecoveryButton() const { return settings_.activeEvent().config.showRecoveryButton; }
  // The available actions that run without the hardware controller, and those
  // that power-cycle the camera through it: each { key, title, isShown }.
  QVariantList standardActions() const { return actions(false); }
  QVariantList arduinoActions() const { return actions(true); }
  // Every available action is hidden, so the home screen shows no button.
  bool nothingShown() const;
  AdminPinCodeEntry* code() { return &code_; }

  // A new visit: the booth's hardware and monitoring are read again.
  Q_INVOKABLE void open();
  Q_INVOKABLE void setShowRecoveryButton(bool shown);
  // `key` is an action's raw value; an unknown one changes nothing.
  Q_INVOKABLE bool setShown(const QString& key, bool shown);

 signals:
  void changed();

 private:
  QVariantList actions(bool arduino) const;

  AppSettings& settings_;
  UserDefaults& defaults_;
  AdminPinCodeEntry code_;
};

}  // namespace lumora
