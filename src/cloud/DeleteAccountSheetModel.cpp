/*
 * Moves the account deletion sheet between its phases and hands the deletion itself to
 * AuthManager, whose answer either closes the sheet or becomes the failure text.
 */
#include "cloud/DeleteAccountSheetModel.h"

#include <QPointer>

namespace lumora {

DeleteAccountSheetModel::DeleteAccountSheetModel(AuthManager& auth, QObject* parent) : QObject(parent), auth_(auth) {}

void DeleteAccountSheetModel::setAcknowledged(bool acknowledged) {
  if (acknowledged == acknowledged_) return;
  acknowledged_ = acknowledged;
  emit acknowledgedChanged();
}

void DeleteAccountSheetModel::setPresented(bool presented) {
  if (presented == isPresented_) return;
  isPresented_ = presented;
  emit isPresentedChanged();
}

// The text is compared along with the phase, so a second failure with another message still
// notifies.
void DeleteAccountSheetModel::setPhase(DeleteAccountPhase phase, const QString& failureText) {
  if (phase == phase_ && failureText == failureText_) return;
  phase_ = phase;
  failureText_ = failureText;
  emit phaseChanged();
}

void DeleteAccountSheetModel::present() {
  if (isPresented_) return;
  setPhase(confirm);
  setAcknowledged(false);
  setPresented(true);
}

void DeleteAccountSheetModel::dismiss() {
  if (phase_ == deleting) return;
  setPresented(false);
}

void DeleteAccountSheetModel::deleteAccount() {
  // The failure phase is let through: the sheet is then still open and acknowledged, so a second
  // call retries.
  if (!isPresented_ || !acknowledged_ || phase_ == deleting) return;
  setPhase(deleting);
  // The QPointer covers an answer that arrives after the model is destroyed.
  auth_.deleteAccount([self = QPointer<DeleteAccountSheetModel>(this)](const std::optional<QString>& error) {
    if (!self) return;
    if (error) return self->setPhase(failure, *error);
    self->setPresented(false);
  });
}

}  // namespace lumora

#include "moc_DeleteAccountSheetModel.cpp"
