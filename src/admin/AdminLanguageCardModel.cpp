/*
 * Holds a language choice until it is confirmed. choose() moves the selection and raises the
 * question if it differs from the language in force; cancel() puts the selection back, and
 * confirm() hands it to the relaunch callback.
 */
#include "admin/AdminLanguageCardModel.h"

#include <QCoreApplication>

namespace lumora {

AdminLanguageCardModel::AdminLanguageCardModel(std::function<AppLanguage()> current,
                                               std::function<void(AppLanguage)> applyAndRelaunch, QObject* parent)
    : QObject(parent), current_(std::move(current)), applyAndRelaunch_(std::move(applyAndRelaunch)) {
  reset();
}

QStringList AdminLanguageCardModel::rows() const {
  return {QCoreApplication::translate("Lumora", "Langue du système"), QStringLiteral("Français"),
          QStringLiteral("English"), QStringLiteral("Deutsch")};
}

void AdminLanguageCardModel::reset() {
  setShowRestartConfirm(false);
  setSelection(current_());
}

void AdminLanguageCardModel::choose(int row) {
  // Row numbers are AppLanguage values, so rows() must keep the enum's order; a row below 0 or
  // past de is ignored.
  if (row < 0 || row > static_cast<int>(AppLanguage::de)) return;
  // Choosing the language in force again withdraws the question.
  setSelection(static_cast<AppLanguage>(row));
  // Read again at each choice: the language in force is whatever is stored now.
  setShowRestartConfirm(selection_ != current_());
}

void AdminLanguageCardModel::cancel() {
  setShowRestartConfirm(false);
  setSelection(current_());
}

void AdminLanguageCardModel::confirm() {
  // A second tap while the relaunch is under way asks for nothing more.
  if (!showRestartConfirm_) return;
  setShowRestartConfirm(false);
  applyAndRelaunch_(selection_);
}

void AdminLanguageCardModel::setSelection(AppLanguage language) {
  // The signal follows real changes only, so calling reset() on an untouched card emits nothing.
  if (language == selection_) return;
  selection_ = language;
  emit selectionChanged();
}

void AdminLanguageCardModel::setShowRestartConfirm(bool show) {
  if (show == showRestartConfirm_) return;
  showRestartConfirm_ = show;
  emit showRestartConfirmChanged();
}

}  // namespace lumora

#include "moc_AdminLanguageCardModel.cpp"
