#pragma once

#include "cloud/AuthManager.h"

#include <QObject>

namespace lumora {

// The sign-in panel's fields and what its controls do. The fields are passed
// on exactly as typed: the account operations check them.
class LoginPanelModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
  Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
  // "email", "password", or empty when no field has the keyboard.
  Q_PROPERTY(QString focusedField READ focusedField WRITE setFocusedField NOTIFY focusedFieldChanged)

 public:
  explicit LoginPanelModel(AuthManager& auth, QObject* parent = nullptr);

  const QString& email() const { return email_; }
  void setEmail(const QString& email);
  const QString& password() const { return password_; }
  void setPassword(const QString& password);
  const QString& focusedField() const { return focusedField_; }
  void setFocusedField(const QString& field);

  // A panel shown anew: empty fields, no focus.
  Q_INVOKABLE void reset();
  // Return in the e-mail field moves on to the password; in the password
  // field it signs in, even while a request runs.
  Q_INVOKABLE void returnPressed(const QString& field);
  Q_INVOKABLE void signIn();
  Q_INVOKABLE void forgotPassword();
  // Clears the message before the sign-up panel shows.
  Q_INVOKABLE void createAccount();
  Q_INVOKABLE void continueAsGuest();

 signals:
  void emailChanged();
  void passwordChanged();
  void focusedFieldChanged();

 private:
  AuthManager& auth_;
  QString email_;
  QString password_;
  QString focusedField_;
};

}  // namespace lumora
