#pragma once

#include "cloud/AuthManager.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>

namespace lumora {

// The sign-up panel's form: its fields, the language of the account's
// e-mails, the terms, whether it may be sent, and the terms pages' links.
class SignUpPanelModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY formChanged)
  Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY formChanged)
  Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY formChanged)
  Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY formChanged)
  Q_PROPERTY(QString company READ company WRITE setCompany NOTIFY formChanged)
  Q_PROPERTY(QString preferredLocale READ preferredLocale WRITE setPreferredLocale NOTIFY formChanged)
  Q_PROPERTY(bool acceptedTerms READ acceptedTerms WRITE setAcceptedTerms NOTIFY formChanged)
  Q_PROPERTY(bool isValid READ isValid NOTIFY formChanged)
  Q_PROPERTY(QString focusedField READ focusedField WRITE setFocusedField NOTIFY focusedFieldChanged)
  // One map per language, in order: code, label.
  Q_PROPERTY(QVariantList communicationLanguages READ communicationLanguages CONSTANT)
  // The terms sentence, its two links (HTML anchors) to the operator's site.
  Q_PROPERTY(QString termsText READ termsText CONSTANT)

 public:
  static inline const QString termsPath = QStringLiteral("/cgu");
  static inline const QString privacyPath = QStringLiteral("/confidentialite");

  SignUpPanelModel(AuthManager& auth, QUrl siteBase, QObject* parent = nullptr);

  const QString& firstName() const { return firstName_; }
  void setFirstName(const QString& value) { set(firstName_, value); }
  const QString& lastName() const { return lastName_; }
  void setLastName(const QString& value) { set(lastName_, value); }
  const QString& email() const { return email_; }
  void setEmail(const QString& value) { set(email_, value); }
  const QString& password() const { return password_; }
  void setPassword(const QString& value) { set(password_, value); }
  const QString& company() const { return company_; }
  void setCompany(const QString& value) { set(company_, value); }
  const QString& preferredLocale() const { return preferredLocale_; }
  void setPreferredLocale(const QString& value) { set(preferredLocale_, value); }
  bool acceptedTerms() const { return acceptedTerms_; }
  void setAcceptedTerms(bool accepted);
  const QString& focusedField() const { return focusedField_; }
  void setFocusedField(const QString& field);

  // Names and e-mail not blank once trimmed, a password, the terms accepted.
  bool isValid() const;
  QVariantList communicationLanguages() const;
  QString termsText() const;
  // The page at `path` of the operator's site, over https.
  QUrl pageAddress(const QString& path) const;

  Q_INVOKABLE void reset();
  // Return moves on through the fields; in the company field it submits a valid form.
  Q_INVOKABLE void returnPressed(const QString& field);
  Q_INVOKABLE void toggleTerms() { setAcceptedTerms(!acceptedTerms_); }
  // Registers the account with the trimmed names, e-mail and company and the password as typed.
  Q_INVOKABLE void submit();
  // Clears the message before the sign-in panel returns.
  Q_INVOKABLE void back();
  // Opens one of the two terms pages in the browser; any other address is ignored.
  Q_INVOKABLE void openLink(const QString& link);

 signals:
  void formChanged();
  void focusedFieldChanged();

 private:
  void set(QString& field, const QString& value);

  AuthManager& auth_;
  QUrl siteBase_;
  QString firstName_;
  QString lastName_;
  QString email_;
  QString password_;
  QString company_;
  QString preferredLocale_ = QStringLiteral("fr");
  bool acceptedTerms_ = false;
  QString focusedField_;
};

}  // namespace lumora
