#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QUrl>

#include <functional>

namespace lumora {

class AppSettings;
class AuthManager;

// Who is signed in, the operator's web portal, and the active event's admin
// code. The portal's host is read like the other outside addresses: the
// environment first, then the backend settings file; a change made here goes
// to that file and counts from the next start.
class AdminAccountSettingsModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString avatarInitial READ avatarInitial NOTIFY userChanged)
  Q_PROPERTY(QString emailLine READ emailLine NOTIFY userChanged)
  Q_PROPERTY(bool sessionEnded READ sessionEnded NOTIFY userChanged)
  Q_PROPERTY(bool isGuest READ isGuest NOTIFY userChanged)
  Q_PROPERTY(QString portalHost READ portalHost CONSTANT)
  Q_PROPERTY(QString storedSiteHost READ storedSiteHost NOTIFY storedSiteHostChanged)
  Q_PROPERTY(bool siteHostFromEnvironment READ siteHostFromEnvironment CONSTANT)
  Q_PROPERTY(QString siteHostMessage READ siteHostMessage NOTIFY storedSiteHostChanged)
  Q_PROPERTY(QString adminCode READ adminCode NOTIFY adminCodeChanged)
  Q_PROPERTY(QString adminCodeMessage READ adminCodeMessage NOTIFY adminCodeMessageChanged)
  Q_PROPERTY(bool adminCodeRefused READ adminCodeRefused NOTIFY adminCodeMessageChanged)

 public:
  struct Collaborators {
    AuthManager& auth;
    AppSettings& settings;
    // The operator's site in force in this run.
    QUrl siteAddress;
    QProcessEnvironment environment;
    QString backendSettingsFile;
    std::function<void(const QUrl&)> openUrl;
  };

  explicit AdminAccountSettingsModel(Collaborators collaborators, QObject* parent = nullptr);

  // The e-mail's first character in upper case, "?" without an e-mail.
  static QString initialOf(const QString& email);

  QString avatarInitial() const;
  QString emailLine() const;
  // The account's session ended at the backend: nothing leaves before a new sign-in.
  bool sessionEnded() const;
  // The booth is used without an account: nothing to manage or delete.
  bool isGuest() const;
  // The portal's sign-in page on the operator's site.
  QUrl portalAddress() const;
  QString portalHost() const;
  // What the settings file names, empty for the default site.
  QString storedSiteHost() const;
  bool siteHostFromEnvironment() const;
  QString siteHostMessage() const { return siteHostMessage_; }
  QString adminCode() const;
  // What the last confirmation gave: the code saved, or why it was refused.
  QString adminCodeMessage() const { return adminCodeMessage_; }
  bool adminCodeRefused() const { return adminCodeRefused_; }

  Q_INVOKABLE void openPortal();
  // The sign-in screen, to open a new session of the account.
  Q_INVOKABLE void signInAgain();
  // From a guest session to the sign-in screen.
  Q_INVOKABLE void signInWithAccount();
  // Stores a host name (or, empty, the default site) for the next start;
  // anything else is refused with a message and the file keeps its value.
  Q_INVOKABLE bool setSiteHost(const QString& host);
  // Stores only a code the home screen's pads can take. A refusal leaves the
  // stored code, and what was typed, as they are.
  Q_INVOKABLE bool setAdminCode(const QString& code);
  // A new visit starts without messages.
  Q_INVOKABLE void reset();

 signals:
  void userChanged();
  void storedSiteHostChanged();
  void adminCodeChanged();
  void adminCodeMessageChanged();

 private:
  void setAdminCodeMessage(const QString& message, bool refused);

  Collaborators c_;
  QString siteHostMessage_;
  QString adminCodeMessage_;
  bool adminCodeRefused_ = false;
};

}  // namespace lumora
