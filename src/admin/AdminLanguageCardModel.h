#pragma once

#include "shell/AppLanguage.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace lumora {

// The interface language choice: a different language than the one in force
// asks for a relaunch first; the relaunch itself belongs to the application.
class AdminLanguageCardModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QStringList rows READ rows CONSTANT)
  Q_PROPERTY(int selection READ selection NOTIFY selectionChanged)
  Q_PROPERTY(bool showRestartConfirm READ showRestartConfirm NOTIFY showRestartConfirmChanged)

 public:
  AdminLanguageCardModel(std::function<AppLanguage()> current, std::function<void(AppLanguage)> applyAndRelaunch,
                         QObject* parent = nullptr);

  // "Langue du système", then the three languages in their own names.
  QStringList rows() const;
  int selection() const { return static_cast<int>(selection_); }
  bool showRestartConfirm() const { return showRestartConfirm_; }

  // A new card: the language in force, no question.
  Q_INVOKABLE void reset();
  Q_INVOKABLE void choose(int row);
  Q_INVOKABLE void cancel();
  Q_INVOKABLE void confirm();

 signals:
  void selectionChanged();
  void showRestartConfirmChanged();

 private:
  void setSelection(AppLanguage language);
  void setShowRestartConfirm(bool show);

  std::function<AppLanguage()> current_;
  std::function<void(AppLanguage)> applyAndRelaunch_;
  AppLanguage selection_ = AppLanguage::system;
  bool showRestartConfirm_ = false;
};

}  // namespace lumora
