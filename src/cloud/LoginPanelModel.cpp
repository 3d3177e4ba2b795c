/*
 * Holds what the sign-in panel shows and hands each action to the AuthManager, which it keeps by
 * reference and which must therefore outlive it. Each setter signals only on a real change, so a
 * binding that writes back the same value does not loop.
 */
#include "cloud/LoginPanelModel.h"

namespace lumora {

LoginPanelModel::LoginPanelModel(AuthManager& auth, QObject* parent) : QObject(parent), auth_(auth) {}

void LoginPanelModel::setEmail(const QString& email) {
  if (email == email_) return;
  email_ = email;
  emit emailChanged();
}

void LoginPanelModel::setPassword(const QString& password) {
  if (password == password_) return;
  password_ = password;
  emit passwordChanged();
}

void LoginPanelModel::setFocusedField(const QString& field) {
  if (field == focusedField_) return;
  focusedField_ = field;
  emit focusedFieldChanged();
}

void LoginPanelModel::reset() {
  setEmail(QString());
  setPassword(QString());
  setFocusedField(QString());
}

void LoginPanelModel::returnPressed(const QString& field) {
  // Field names other than these two are ignored.
  if (field == QLatin1String("email"))
    setFocusedField(QStringLiteral("password"));
  else if (field == QLatin1String("password"))
    signIn();
}

void LoginPanelModel::signIn() {
  auth_.login(email_, password_);
}

void LoginPanelModel::forgotPassword() {
  auth_.resetPassword(email_);
}

void LoginPanelModel::createAccount() {
  // An empty text is what clears the message; the typed e-mail and password stay.
  auth_.setErrorMessage(QString());
}

void LoginPanelModel::continueAsGuest() {
  auth_.loginAsGuest();
}

}  // namespace lumora

#include "moc_LoginPanelModel.cpp"
