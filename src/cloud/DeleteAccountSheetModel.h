#pragma once

#include "cloud/AuthManager.h"

#include <QObject>

namespace lumora {

// The account deletion sheet: presented or not, its phase, the failure's
// text and the acknowledgement the delete button waits for.
class DeleteAccountSheetModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isPresented READ isPresented NOTIFY isPresentedChanged)
  Q_PROPERTY(bool isDeleting READ isDeleting NOTIFY phaseChanged)
  Q_PROPERTY(bool hasFailed READ hasFailed NOTIFY phaseChanged)
  Q_PROPERTY(QString failureText READ failureText NOTIFY phaseChanged)
  Q_PROPERTY(bool acknowledged READ acknowledged WRITE setAcknowledged NOTIFY acknowledgedChanged)

 public:
  // Where the sheet stands; a failure carries its text in failureText.
  enum DeleteAccountPhase { confirm, deleting, failure };

  explicit DeleteAccountSheetModel(AuthManager& auth, QObject* parent = nullptr);

  bool isPresented() const { return isPresented_; }
  DeleteAccountPhase phase() const { return phase_; }
  bool isDeleting() const { return phase_ == deleting; }
  bool hasFailed() const { return phase_ == failure; }
  const QString& failureText() const { return failureText_; }
  bool acknowledged() const { return acknowledged_; }
  void setAcknowledged(bool acknowledged);

  // Each presentation starts afresh: confirm, not acknowledged.
  Q_INVOKABLE void present();
  // Closes the sheet, except while the deletion runs.
  Q_INVOKABLE void dismiss();
  // Runs the deletion once acknowledged; closes the sheet when it succeeds.
  Q_INVOKABLE void deleteAccount();

 signals:
  void isPresentedChanged();
  void phaseChanged();
  void acknowledgedChanged();

 private:
  void setPresented(bool presented);
  void setPhase(DeleteAccountPhase phase, const QString& failureText = {});

  AuthManager& auth_;
  bool isPresented_ = false;
  DeleteAccountPhase phase_ = confirm;
  QString failureText_;
  bool acknowledged_ = false;
};

}  // namespace lumora
