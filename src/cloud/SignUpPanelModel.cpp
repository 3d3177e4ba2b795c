/*
 * Holds the sign-up form's values and hands them to AuthManager when the form is sent. The setters
 * emit their signal only on a real change, which is what refreshes the bound properties, isValid
 * among them. Return walks the focus through fieldOrder and submits from its last entry, while the
 * terms sentence and the link check both build their addresses with pageAddress().
 */
#include "cloud/SignUpPanelModel.h"

#include "core/Localization.h"

#include <QDesktopServices>

namespace lumora {

namespace {

// The order Return follows. The names are the strings the screen passes to returnPressed() and
// reads back from focusedField.
const QStringList fieldOrder = {QStringLiteral("firstName"), QStringLiteral("lastName"), QStringLiteral("email"),
                                QStringLiteral("password"), QStringLiteral("company")};

}  // namespace

SignUpPanelModel::SignUpPanelModel(AuthManager& auth, QUrl siteBase, QObject* parent)
    : QObject(parent), auth_(auth), siteBase_(std::move(siteBase)) {}

void SignUpPanelModel::set(QString& field, const QString& value) {
  // An equal value emits nothing, so a two-way binding with a text field settles.
  if (field == value) return;
  field = value;
  emit formChanged();
}

void SignUpPanelModel::setAcceptedTerms(bool accepted) {
  if (accepted == acceptedTerms_) return;
  acceptedTerms_ = accepted;
  emit formChanged();
}

void SignUpPanelModel::setFocusedField(const QString& field) {
  if (field == focusedField_) return;
  focusedField_ = field;
  emit focusedFieldChanged();
}

bool SignUpPanelModel::isValid() const {
  return !firstName_.trimmed().isEmpty() && !lastName_.trimmed().isEmpty() && !email_.trimmed().isEmpty() &&
         !password_.isEmpty() && acceptedTerms_;
}

QVariantList SignUpPanelModel::communicationLanguages() const {
  QVariantList languages;
  // The labels are decoded as UTF-8 because "Français" holds a character outside ASCII; the codes
  // are plain ASCII.
  for (const auto& [code, label] : {std::pair{"fr", "Français"}, std::pair{"en", "English"}, std::pair{"de", "Deutsch"}})
    languages.append(QVariantMap{{QStringLiteral("code"), QString::fromLatin1(code)},
                                 {QStringLiteral("label"), QString::fromUtf8(label)}});
  return languages;
}

QUrl SignUpPanelModel::pageAddress(const QString& path) const {
  QUrl url = siteBase_;
  url.setScheme(QStringLiteral("https"));
  // The path is added to the base's own: a base path of "/app" and "/cgu" give "/app/cgu".
  url.setPath(siteBase_.path() + path);
  return url;
}

QString SignUpPanelModel::termsText() const {
  // Both addresses go into one arg() call: with chained calls, a percent escape such as "%20" in
  // the first address could be taken for a placeholder.
  return Lumora::tr("J'accepte les <a href=\"%1\">CGU</a> et la <a href=\"%2\">politique de confidentialité</a> de "
                    "Lumora.")
      .arg(pageAddress(termsPath).toString(), pageAddress(privacyPath).toString());
}

void SignUpPanelModel::reset() {
  firstName_.clear();
  lastName_.clear();
  email_.clear();
  password_.clear();
  company_.clear();
  preferredLocale_ = QStringLiteral("fr");
  acceptedTerms_ = false;
  emit formChanged();
  // Goes through the setter so that focusedFieldChanged is emitted if a field had the focus.
  setFocusedField(QString());
}

void SignUpPanelModel::returnPressed(const QString& field) {
  const qsizetype position = fieldOrder.indexOf(field);
  if (position < 0) return;
  // From "email" at position 2 the focus goes to "password" at 3; "company" at 4 has no successor
  // and falls through to the submission.
  if (position + 1 < fieldOrder.size()) return setFocusedField(fieldOrder[position + 1]);
  if (isValid()) submit();
}

void SignUpPanelModel::submit() {
  auth_.registerAccount(firstName_.trimmed(), lastName_.trimmed(), email_.trimmed(), password_, company_.trimmed(),
                        preferredLocale_, acceptedTerms_);
}

void SignUpPanelModel::back() {
  auth_.setErrorMessage(QString());
}

void SignUpPanelModel::openLink(const QString& link) {
  const QUrl url(link);
  // The whole address is compared, so scheme, host and path must all equal those of one of the two
  // pages.
  if (url != pageAddress(termsPath) && url != pageAddress(privacyPath)) return;
  QDesktopServices::openUrl(url);
}

}  // namespace lumora

#include "moc_SignUpPanelModel.cpp"
