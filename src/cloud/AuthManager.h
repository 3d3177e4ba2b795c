#pragma once

#include "cloud/OfflineCredentialCache.h"
#include "cloud/UserProfile.h"
#include "cloud/backend/BackendClient.h"
#include "core/SecureStore.h"
#include "core/UserDefaults.h"
#include "settings/AppSettings.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <future>
#include <memory>
#include <optional>

class QNetworkAccessManager;

namespace lumora {

// Where the account operations reach beyond the backend, and how hard the
// offline digest works.
struct AuthOptions {
  // The operator's web site, which greets a new account.
  QUrl siteBase;
  int digestIterations = OfflineCredentialCache::defaultIterations;
};

// The booth's account session; the root view shows the sign-in screen while
// no session is open. A session is online (the backend client keeps it
// between launches), offline (the last online account's cached credential,
// when the backend cannot be reached) or a guest's. Creating the manager
// starts the restore of the previous session, so an unattended booth comes
// back signed in after a relaunch (watchdog, crash, power loss, language
// change); a guest entry is remembered for the same reason.
class AuthManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY isAuthenticatedChanged)
  Q_PROPERTY(QString currentUserEmail READ currentUserEmail NOTIFY currentUserChanged)
  Q_PROPERTY(QString errorMessage READ errorMessage WRITE setErrorMessage NOTIFY errorMessageChanged)
  Q_PROPERTY(bool errorMessageIsSuccess READ errorMessageIsSuccess NOTIFY errorMessageIsSuccessChanged)
  Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
  Q_PROPERTY(bool isDeletingAccount READ isDeletingAccount NOTIFY isDeletingAccountChanged)
  Q_PROPERTY(bool isRestoringSession READ isRestoringSession NOTIFY isRestoringSessionChanged)
  Q_PROPERTY(bool sessionEnded READ sessionEnded NOTIFY sessionEndedChanged)

 public:
  static inline const QString guestSessionKey = QStringLiteral("guestSessionOpen");
  static inline const QString offlineAutoUserID = QStringLiteral("offline_auto_user");
  static inline const QString offlineUserID = QStringLiteral("offline_user");
  static inline const QString guestUserID = QStringLiteral("guest");
  // Storage paths removed per request when the account is deleted.
  static constexpr int removalBatchSize = 500;
  static constexpr int welcomeTimeoutMs = 60'000;

  AuthManager(UserDefaults& defaults, BackendClient& backend, SecureStore& keyring, AppSettings& settings,
              AuthOptions options = {}, QObject* parent = nullptr);
  ~AuthManager() override;

  static AuthManager& shared();

  bool isAuthenticated() const { return isAuthenticated_; }
  // Whether the last change of isAuthenticated should cross-fade the screens:
  // all do but the online restore at start.
  bool animatesAuthenticationChange() const { return animatesChange_; }
  const std::optional<UserProfile>& currentUser() const { return currentUser_; }
  QString currentUserEmail() const { return currentUser_ ? currentUser_->email : QString(); }
  const QString& errorMessage() const { return errorMessage_; }
  // Every write, even of the same text, turns errorMessageIsSuccess off.
  void setErrorMessage(const QString& message);
  bool errorMessageIsSuccess() const { return errorMessageIsSuccess_; }
  bool isLoading() const { return isLoading_; }
  bool isDeletingAccount() const { return isDeletingAccount_; }
  // From creation until the restore of the previous session has its answer,
  // or a session opens or closes first.
  bool isRestoringSession() const { return isRestoringSession_; }

  // The backend ended the account's session (a sign-out of every session, a
  // changed password, a refused renewal) and no offline session could take
  // over: the sign-in screen shows at the next boothAtRest().
  bool isSignInDue() const { return signInDue_; }
  // The booth is between two guests (home screen, event selection): a sign-in
  // that is due shows the sign-in screen now, never in the middle of a visit.
  Q_INVOKABLE void boothAtRest();
  // The backend ended the session of the account in use, and no new one
  // opened since: uploads, removals and event rows wait for a new sign-in.
  bool sessionEnded() const { return sessionEnded_; }
  // Leaves the account's offline stand-in for the sign-in screen; the
  // offline credentials stay for the next time the network is gone.
  Q_INVOKABLE void signInAgain();
  // A guest session gives way to the sign-in screen; unlike logout() it
  // keeps the offline credentials of the account signed in before.
  Q_INVOKABLE void leaveGuestSession();
  bool isGuest() const { return currentUser_ && currentUser_->id == guestUserID; }

  // The rule a new account's password meets: at least 10 user-perceived
  // characters with a lower-case letter, an upper-case letter and a decimal
  // digit, in the Unicode sense.
  static bool isPasswordValid(const QString& password);

  // Each returns at once; the outcome arrives through the properties.
  Q_INVOKABLE void login(const QString& email, const QString& pass);
  // Opens a guest session: no account, no backend call, the events unchanged.
  Q_INVOKABLE void loginAsGuest();
  Q_INVOKABLE void logout();
  Q_INVOKABLE void resetPassword(const QString& email);
  Q_INVOKABLE void registerAccount(const QString& firstName, const QString& lastName, const QString& email,
                                   const QString& password, const QString& companyName,
                                   const QString& preferredLocale, bool acceptedTerms);
  // Removes every stored object of the account, then the account, then the
  // local cache and session. `done` gets none on success, else the first
  // error's description; after a failure the session is unchanged.
  void deleteAccount(std::function<void(const std::optional<QString>& error)> done);

 signals:
  void isAuthenticatedChanged();
  void currentUserChanged();
  void errorMessageChanged();
  void errorMessageIsSuccessChanged();
  void isLoadingChanged();
  void isDeletingAccountChanged();
  void isRestoringSessionChanged();
  void sessionEndedChanged();
  // The backend ended the signed-in account's session; the booth has fallen
  // back to an offline session, or waits for the next boothAtRest().
  void accountSessionEnded();

 private:
  struct Deletion;

  void restoreSession();
  void backendSessionChanged();
  bool hasOnlineAccount() const;
  // The digest work runs on a worker thread: the screens keep moving meanwhile.
  void tryOfflineLogin(const QString& email, const QString& pass, std::function<void(bool opened)> done);
  void saveCredentials(const QString& email, const QString& password, std::function<void()> then);
  void clearAllLocalData();
  // Opens or closes a session; any of them ends a restore still under way.
  void openSession(const UserProfile& user, bool animated);
  void closeSession();
  void setIsAuthenticated(bool authenticated, bool animated);
  void setCurrentUser(std::optional<UserProfile> user);
  void setErrorMessageIsSuccess(bool success);
  void setIsLoading(bool loading);
  void setIsDeletingAccount(bool deleting);
  void endRestore();
  void setSessionEnded(bool ended);
  void finishSignUp(const QString& userID, const QString& email, const QString& password);
  void sendWelcome(const QString& accessToken);
  void removeNextBatch(std::shared_ptr<Deletion> deletion);
  void failDeletion(const std::shared_ptr<Deletion>& deletion, const QString& error);

  UserDefaults& defaults_;
  BackendClient& backend_;
  AppSettings& settings_;
  OfflineCredentialCache cache_;
  // The cache's e-mail, read on a thread of its own while the booth starts.
  // Made after the cache and gone before it: its end waits for the read.
  std::optional<std::future<std::optional<QString>>> emailAhead_;
  AuthOptions options_;
  std::unique_ptr<QNetworkAccessManager> network_;

  bool isAuthenticated_ = false;
  bool animatesChange_ = true;
  std::optional<UserProfile> currentUser_;
  QString errorMessage_;
  bool errorMessageIsSuccess_ = false;
  bool isLoading_ = false;
  bool isDeletingAccount_ = false;
  bool isRestoringSession_ = false;
  // Bumped by every sign-in, guest entry and sign-out: a restore that ends
  // after one of them leaves the session it made alone.
  quint64 sessionChanges_ = 0;
  int sessionObserver_ = 0;
  // Our own sign-out ends the backend session too: that end is no news.
  bool signingOut_ = false;
  bool signInDue_ = false;
  bool sessionEnded_ = false;
};

}  // namespace lumora
