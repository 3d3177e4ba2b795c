/*
 * Backs the account page of the admin panel. Nothing about the account or the code is cached:
 * getters read the auth manager, the active event and the settings file at each call, and signals
 * tell bindings when to read again. Two setters check their input, store it and leave a message,
 * refused or not. The portal address in use comes from the collaborators and stays fixed for the
 * run, so a newly stored host shows in storedSiteHost but not in portalHost.
 */
#include "admin/AdminAccountSettingsModel.h"

#include "admin/PinCodeRule.h"
#include "cloud/AuthManager.h"
#include "cloud/backend/BackendAddress.h"
#include "core/Localization.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace lumora {

namespace {

const QString siteHostKey = QStringLiteral("SITE_HOST");

// A guest entry carries a stand-in profile whose "e-mail" is a label, not an account.
QString accountEmail(const AuthManager& auth) {
  const auto& user = auth.currentUser();
  return user && !auth.isGuest() ? user->email : QString();
}

}  // namespace

// The e-mail, guest and ended-session properties share userChanged, so both auth signals lead to
// it. The admin code belongs to the active event, hence the signal when that event changes.
AdminAccountSettingsModel::AdminAccountSettingsModel(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)) {
  connect(&c_.auth, &AuthManager::currentUserChanged, this, &AdminAccountSettingsModel::userChanged);
  connect(&c_.auth, &AuthManager::sessionEndedChanged, this, &AdminAccountSettingsModel::userChanged);
  connect(&c_.settings, &AppSettings::activeEventChanged, this, &AdminAccountSettingsModel::adminCodeChanged);
}

QString AdminAccountSettingsModel::initialOf(const QString& email) {
  if (email.isEmpty()) return QStringLiteral("?");
  // One letter as the reader sees it: a surrogate pair or a base letter with
  // its combining accents.
  qsizetype end = email.at(0).isHighSurrogate() && email.size() > 1 ? 2 : 1;
  while (end < email.size() && email.at(end).isMark()) ++end;
  // An "e" followed by a combining acute accent gives end = 2, so the accent stays with its letter
  // and the result is "É".
  return email.left(end).toUpper();
}

QString AdminAccountSettingsModel::avatarInitial() const {
  return initialOf(accountEmail(c_.auth));
}

QString AdminAccountSettingsModel::emailLine() const {
  if (isGuest()) return Lumora::tr("Invité");
  const QString email = accountEmail(c_.auth);
  return email.isEmpty() ? QStringLiteral("—") : email;
}

bool AdminAccountSettingsModel::isGuest() const {
  return c_.auth.isGuest();
}

void AdminAccountSettingsModel::signInWithAccount() {
  c_.auth.leaveGuestSession();
}

bool AdminAccountSettingsModel::sessionEnded() const {
  return c_.auth.sessionEnded();
}

void AdminAccountSettingsModel::signInAgain() {
  c_.auth.signInAgain();
}

QUrl AdminAccountSettingsModel::portalAddress() const {
  QUrl address = c_.siteAddress;
  address.setPath(QStringLiteral("/login"));
  address.setQuery(QString());
  address.setFragment(QString());
  return address;
}

QString AdminAccountSettingsModel::portalHost() const {
  // QUrl gives -1 when the address names no port, and then the host stands alone.
  const int port = c_.siteAddress.port();
  return port < 0 ? c_.siteAddress.host() : c_.siteAddress.host() + u':' + QString::number(port);
}

QString AdminAccountSettingsModel::storedSiteHost() const {
  return QSettings(c_.backendSettingsFile, QSettings::IniFormat).value(siteHostKey).toString();
}

bool AdminAccountSettingsModel::siteHostFromEnvironment() const {
  // A variable that is set but empty counts as not set.
  return !c_.environment.value(siteHostKey).isEmpty();
}

void AdminAccountSettingsModel::openPortal() {
  if (c_.openUrl) c_.openUrl(portalAddress());
}

// Empty input skips the address check, because it means a return to the default site and removes
// the key. Other text must parse to an address with a host and no path.
bool AdminAccountSettingsModel::setSiteHost(const QString& host) {
  const QString trimmed = host.trimmed();
  const QUrl address = serviceAddress(trimmed);
  const bool valid = trimmed.isEmpty() || (address.isValid() && !address.host().isEmpty() && address.path().isEmpty());
  if (!valid) {
    siteHostMessage_ =
        QCoreApplication::translate("Lumora", "Adresse invalide : indiquez un nom d'hôte, par exemple lumora.app");
    // This signal also notifies siteHostMessage, so it is emitted on a refusal too, though the
    // file has not changed.
    emit storedSiteHostChanged();
    return false;
  }
  QSettings file(c_.backendSettingsFile, QSettings::IniFormat);
  if (trimmed.isEmpty())
    file.remove(siteHostKey);
  else
    file.setValue(siteHostKey, trimmed);
  // QSettings may put off its writing. Syncing now makes status() reflect this write before
  // success is announced.
  file.sync();
  if (file.status() != QSettings::NoError) {
    siteHostMessage_ =
        QCoreApplication::translate("Lumora", "❌ Enregistrement impossible : %1").arg(c_.backendSettingsFile);
    emit storedSiteHostChanged();
    return false;
  }
  siteHostMessage_ = QCoreApplication::translate("Lumora", "Enregistré : pris en compte au prochain démarrage.");
  emit storedSiteHostChanged();
  return true;
}

QString AdminAccountSettingsModel::adminCode() const {
  return c_.settings.activeEvent().config.adminPinCode;
}

bool AdminAccountSettingsModel::setAdminCode(const QString& code) {
  if (!isValidPinCode(code)) {
    setAdminCodeMessage(pinCodeRuleMessage(), true);
    return false;
  }
  // adminCode() reads the event's config back, so the update has to come before the signal.
  c_.settings.updateActiveEvent([&](BoothEvent& event) { event.config.adminPinCode = code; });
  emit adminCodeChanged();
  setAdminCodeMessage(code.isEmpty()
                          ? QCoreApplication::translate("Lumora", "✅ Code retiré : l'admin s'ouvre sans code.")
                          : QCoreApplication::translate("Lumora", "✅ Code enregistré"),
                      false);
  return true;
}

void AdminAccountSettingsModel::setAdminCodeMessage(const QString& message, bool refused) {
  adminCodeMessage_ = message;
  adminCodeRefused_ = refused;
  emit adminCodeMessageChanged();
}

// The signals go out even if no message was showing, which makes bindings read the stored host and
// code again.
void AdminAccountSettingsModel::reset() {
  siteHostMessage_.clear();
  emit storedSiteHostChanged();
  emit adminCodeChanged();
  setAdminCodeMessage(QString(), false);
}

}  // namespace lumora

#include "moc_AdminAccountSettingsModel.cpp"
