/*
 * Decides who is signed in at the booth: an account confirmed by the backend, an offline session
 * opened from the local cache, or a guest. Apart from a guest start in the constructor, changes of
 * user pass through openSession and closeSession, which keep the stored guest flag, the signals
 * and the end of the restore in step. Backend answers come back through whileAlive, and password
 * digests run on worker threads through afterWork. sessionChanges_ counts openings and closings,
 * so a late restore answer cannot replace a newer session.
 */
#include "cloud/AuthManager.h"

#include "cloud/backend/BackendAddress.h"
#include "cloud/backend/SupabaseManager.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/SharedInstances.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPromise>
#include <QScopeGuard>
#include <QTextBoundaryFinder>
#include <QThreadPool>

namespace lumora {

namespace {

// The bar ends the marker, and login shows what follows it: "ACCOUNT_LOCKED|Try later" is shown as
// "Try later".
const QStringList securityRejections = {QStringLiteral("ACCOUNT_LOCKED|"), QStringLiteral("PASSWORD_RESET_REQUIRED|")};

// A completion that does nothing once its manager is gone (tests and the
// application may end while a backend call is still out).
template <class F>
auto whileAlive(AuthManager* owner, F step) {
  // QPointer turns null when the manager is destroyed, so the step is skipped. The check and the
  // step are not one atomic act: completions must arrive on the manager's thread.
  return [owner = QPointer<AuthManager>(owner), step = std::move(step)](const auto&... args) {
    if (owner) step(args...);
  };
}

// Runs `work` on a worker thread, then `done` with its result on the owner's
// thread. The watcher is the owner's child: once the owner is gone nothing
// runs after the work, and the work holds nothing of the owner's.
template <class T>
void afterWork(QObject* owner, std::function<T()> work, std::function<void(const T&)> done) {
  auto* watcher = new QFutureWatcher<T>(owner);
  // Connected before setFuture below, so that work which finishes very quickly cannot end
  // unnoticed.
  QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, done = std::move(done)] {
    // deleteLater only schedules the deletion, so the result can still be read on the next line.
    watcher->deleteLater();
    done(watcher->result());
  });
  // QPromise can be moved but not copied. The shared pointer lets the job hold it in a copyable
  // callable and keeps it alive after this function has returned.
  auto promise = std::make_shared<QPromise<T>>();
  watcher->setFuture(promise->future());
  promise->start();
  QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
    promise->addResult(work());
    promise->finish();
  });
}

// The backend could not be asked: no answer, or its gateway says the service
// behind it is down. Any other answer is the backend's own word.
bool isUnreachable(const BackendError& error) {
  // Decides whether login may fall back to the cached password. A 503 counts as unreachable, while
  // a 401 or a 500 counts as an answer and closes the offline way.
  return error.isTransport() || error.status == 502 || error.status == 503 || error.status == 504;
}

QString loginFailedMessage() {
  return Lumora::tr("Email ou mot de passe incorrect, ou connexion internet requise pour la 1ère connexion.");
}

// The backend answered and refused: the server is there, the words are wrong.
QString loginRefusedMessage() {
  return Lumora::tr("Email ou mot de passe incorrect.");
}

// Why a sign-up failed, in the booth's language where the auth service's code
// says what happened; any other refusal keeps the backend's own words.
QString signUpFailureReason(const BackendError& error) {
  if (isUnreachable(error)) return Lumora::tr("le serveur ne répond pas, vérifiez la connexion internet");
  // The texts are only marked for translation here; localized() translates the one chosen at the
  // moment of the failure, in the language then in use.
  static const std::pair<const char*, const char*> reasons[] = {
      {"user_already_exists", QT_TRANSLATE_NOOP("Lumora", "un compte existe déjà pour cette adresse e-mail")},
      {"email_exists", QT_TRANSLATE_NOOP("Lumora", "un compte existe déjà pour cette adresse e-mail")},
      {"email_address_invalid", QT_TRANSLATE_NOOP("Lumora", "adresse e-mail refusée par le serveur")},
      {"validation_failed", QT_TRANSLATE_NOOP("Lumora", "adresse e-mail refusée par le serveur")},
      {"weak_password", QT_TRANSLATE_NOOP("Lumora", "mot de passe jugé trop faible par le serveur")},
      {"signup_disabled", QT_TRANSLATE_NOOP("Lumora", "le serveur n'accepte pas de nouveaux comptes")},
      {"over_email_send_rate_limit", QT_TRANSLATE_NOOP("Lumora", "trop de demandes, réessayez dans quelques minutes")},
      {"over_request_rate_limit", QT_TRANSLATE_NOOP("Lumora", "trop de demandes, réessayez dans quelques minutes")},
  };
  for (const auto& [code, reason] : reasons)
    if (error.code == QLatin1String(code)) return localized(reason);
  return error.description;
}

}  // namespace

// Progress of one account deletion, shared by the chained callbacks through a shared pointer, so
// it lives until the last of them is done.
struct AuthManager::Deletion {
  std::function<void(const std::optional<QString>&)> done;
  QList<std::pair<QString, QStringList>> buckets;  // in the order the listing first named them
  // Index of the bucket being emptied; once it equals the number of buckets, no stored object is
  // left to remove.
  qsizetype bucket = 0;
  // How many names of that bucket have already been sent for removal; back to 0 when the next
  // bucket begins.
  qsizetype offset = 0;
};

AuthManager& AuthManager::shared() {
  static AuthManager& manager = SharedInstances::keep(std::unique_ptr<AuthManager>(
      new AuthManager(UserDefaults::shared(), SupabaseManager::shared().client(), SecureStore::shared(),
                      AppSettings::shared(), AuthOptions{SupabaseManager::siteAddress()})));
  return manager;
}

AuthManager::AuthManager(UserDefaults& defaults, BackendClient& backend, SecureStore& keyring, AppSettings& settings,
                         AuthOptions options, QObject* parent)
    : QObject(parent),
      defaults_(defaults),
      backend_(backend),
      settings_(settings),
      cache_(keyring, defaults, options.digestIterations),
      options_(std::move(options)) {
  // Registered ahead of the guest branch's early return, because the destructor unregisters it in
  // both cases.
  sessionObserver_ = backend_.observeSession([this] { backendSessionChanged(); });
  // A booth left in guest mode starts in it again, with no restore and no read of the cache. The
  // fields are set directly, without signals, as nothing can be connected to an object still being
  // constructed.
  if (defaults_.boolValue(guestSessionKey, false)) {
    currentUser_ = UserProfile{guestUserID, Lumora::tr("Mode Hors-Ligne")};
    isAuthenticated_ = true;
    return;
  }
  // Set before the constructor returns, so whoever reads the state first already sees a restore
  // under way.
  isRestoringSession_ = true;
  // An offline restore opens with the cache's e-mail: the keyring's round
  // trips run while the booth's screens load, not after. Every write to the
  // cache comes with a new session, which the restore's answer then leaves
  // alone: what is read ahead is what the answer would read.
  emailAhead_ = std::async(std::launch::async | std::launch::deferred, [this] { return cache_.completeEmail(); });
  // Queued, so the restore starts from the event loop and the creator has time to connect to the
  // signals.
  QMetaObject::invokeMethod(this, &AuthManager::restoreSession, Qt::QueuedConnection);
}

AuthManager::~AuthManager() {
  // The observer captures a bare this, without whileAlive, so it must be removed before the
  // manager goes.
  backend_.stopObservingSession(sessionObserver_);
}

// ---------------------------------------------------------------- state

void AuthManager::setErrorMessage(const QString& message) {
  if (message != errorMessage_) {
    errorMessage_ = message;
    emit errorMessageChanged();
  }
  // Runs even when the text is unchanged: every new message starts as an error. A caller with good
  // news must therefore call setErrorMessageIsSuccess(true) after this method, not before.
  setErrorMessageIsSuccess(false);
}

void AuthManager::setErrorMessageIsSuccess(bool success) {
  if (success == errorMessageIsSuccess_) return;
  errorMessageIsSuccess_ = success;
  emit errorMessageIsSuccessChanged();
}

void AuthManager::setIsLoading(bool loading) {
  if (loading == isLoading_) return;
  isLoading_ = loading;
  emit isLoadingChanged();
}

void AuthManager::setIsDeletingAccount(bool deleting) {
  if (deleting == isDeletingAccount_) return;
  isDeletingAccount_ = deleting;
  emit isDeletingAccountChanged();
}

void AuthManager::endRestore() {
  // Reached twice in a successful restore, through openSession and through the scope guard in
  // restoreSession; the exchange lets only the first one emit.
  if (!std::exchange(isRestoringSession_, false)) return;
  emit isRestoringSessionChanged();
}

void AuthManager::setCurrentUser(std::optional<UserProfile> user) {
  if (user == currentUser_) return;
  currentUser_ = std::move(user);
  // Without a user there is no ended session left to tell about. Replacing one user by another
  // leaves the flag alone, which backendSessionChanged relies on.
  if (!currentUser_) setSessionEnded(false);
  emit currentUserChanged();
}

void AuthManager::setSessionEnded(bool ended) {
  if (std::exchange(sessionEnded_, ended) != ended) emit sessionEndedChanged();
}

void AuthManager::signInAgain() {
  // Does nothing unless the backend ended the account's session. Unlike logout, it keeps the
  // offline cache, so the same operator can still sign in without a connection.
  if (!sessionEnded_) return;
  logLine(QStringLiteral("🔒 Nouvelle connexion au compte demandée par l'opérateur."));
  closeSession();
}

void AuthManager::leaveGuestSession() {
  if (!isGuest()) return;
  logLine(QStringLiteral("🔒 Fin du mode invité : connexion à un compte demandée par l'opérateur."));
  closeSession();
}

void AuthManager::setIsAuthenticated(bool authenticated, bool animated) {
  if (authenticated == isAuthenticated_) return;
  isAuthenticated_ = authenticated;
  // Written before the signal, so a handler that asks how to move gets the answer for this change.
  // When the state does not change, the earlier value stays.
  animatesChange_ = animated;
  emit isAuthenticatedChanged();
}

void AuthManager::openSession(const UserProfile& user, bool animated) {
  // Makes a restore still waiting for its answer step aside.
  ++sessionChanges_;
  signInDue_ = false;
  // The guest flag outlives the run: the constructor reads it at the next start. Any other user
  // removes it, so a booth signed in to an account does not come back as a guest.
  if (user.id == guestUserID)
    defaults_.setValue(guestSessionKey, true);
  else if (defaults_.contains(guestSessionKey))
    defaults_.remove(guestSessionKey);
  // The user is set before the gate opens, so handlers of isAuthenticatedChanged find the new
  // profile in place.
  setCurrentUser(user);
  setIsAuthenticated(true, animated);
  endRestore();
}

void AuthManager::closeSession() {
  ++sessionChanges_;
  signInDue_ = false;
  if (defaults_.contains(guestSessionKey)) defaults_.remove(guestSessionKey);
  // The reverse of openSession: the gate closes first, so the signed-in screens are told to go
  // before the profile disappears.
  setIsAuthenticated(false, true);
  setCurrentUser(std::nullopt);
  endRestore();
}

void AuthManager::clearAllLocalData() {
  cache_.clear();
}

// ---------------------------------------------------------------- session

void AuthManager::restoreSession() {
  // Remembered to detect a sign-in made while the answer is out: asked at 0, a guest login makes
  // it 1, and the answer that comes back with 0 is dropped.
  const quint64 changes = sessionChanges_;
  backend_.currentSession(whileAlive(this, [this, changes](const std::optional<BackendError>& error) {
    // Taken out of the member on every path, since a future can be read only once. On the early
    // return below it is destroyed unread, which waits for the read if it is still running on its
    // own thread.
    std::optional<std::future<std::optional<QString>>> ahead = std::exchange(emailAhead_, std::nullopt);
    if (changes != sessionChanges_) {
      logLine(
          QStringLiteral("☁️ Restauration de session terminée après une connexion : la session ouverte reste."));
      return;
    }
    // Whatever the answer, the sign-in screen may show from here on.
    const auto restored = qScopeGuard([this] { endRestore(); });
    const std::optional<BackendSession>& session = backend_.session();
    if (!error && session) {
      // The booth keeps account identifiers in upper case; only the query on the users table in
      // registerAccount turns them back to lower case.
      const QString userID = session->userID.toUpper();
      // Only the e-mail can be stored: no password was typed, so there is nothing to make a digest
      // from.
      cache_.saveEmail(session->email);
      // Before openSession, so whatever reacts to the new user already reads that account's
      // settings.
      settings_.switchAccount(userID);
      openSession({userID, session->email}, false);
      logLine(QStringLiteral("☁️ Session Cloud restaurée avec succès."));
      return;
    }
    logLine(QStringLiteral("⚠️ Aucune session Cloud active trouvée (ou hors ligne)."));
    // get() blocks until the early read is done. If the library chose to defer that read, it takes
    // place here.
    const std::optional<QString> email = ahead ? ahead->get() : cache_.completeEmail();
    if (!email) {
      logLine(QStringLiteral("ℹ️ Aucun cache trouvé. L'écran de Login s'affichera."));
      return;
    }
    // No password is checked: a complete e-mail in the cache is enough. The settings account is
    // not switched, and the special identifier makes hasOnlineAccount answer false.
    openSession({offlineAutoUserID, *email}, true);
    logLine(QStringLiteral("✅ Auto-Login HORS LIGNE réussi."));
  }));
}

bool AuthManager::hasOnlineAccount() const {
  // The three special identifiers stand for sessions the backend knows nothing of, so losing a
  // backend session means nothing to them.
  return currentUser_ && currentUser_->id != offlineAutoUserID && currentUser_->id != offlineUserID &&
         currentUser_->id != guestUserID;
}

// The backend may end the account's session on its own: a sign-out of every
// session or a changed password on the dashboard, a renewal refused. The
// booth then falls back as at a start without a session, and its uploads wait
// for the next sign-in.
void AuthManager::backendSessionChanged() {
  if (backend_.session()) setSessionEnded(false);
  // Ignored when a session exists, when the booth itself is signing out, or when the current user
  // is not an account. Without the signingOut_ check, a logout could be taken for a session ended
  // by the backend and reopen an offline one from the cache.
  if (backend_.session() || signingOut_ || !hasOnlineAccount()) return;
  const std::optional<QString> email = cache_.completeEmail();
  if (email) {
    openSession({offlineAutoUserID, *email}, true);
    logLine(
        QStringLiteral("🔒 Session du compte terminée par le backend : session hors ligne ouverte, les envois "
                       "attendent une nouvelle connexion."));
  } else {
    // With no cached e-mail there is nothing to fall back on. The current screens stay usable, and
    // boothAtRest closes the session later rather than in the middle of a guest's use.
    signInDue_ = true;
    logLine(
        QStringLiteral("🔒 Session du compte terminée par le backend : écran de connexion au prochain retour à "
                       "l'accueil, les envois attendent une nouvelle connexion."));
  }
  // Set after openSession and before the signal, so handlers of accountSessionEnded already read
  // it as true.
  setSessionEnded(true);
  emit accountSessionEnded();
}

void AuthManager::boothAtRest() {
  // May be called at each return to rest: it acts only once after a lost session, as closeSession
  // lowers the flag.
  if (!signInDue_) return;
  closeSession();
}

void AuthManager::login(const QString& email, const QString& pass) {
  if (email.isEmpty() || pass.isEmpty()) {
    setErrorMessage(Lumora::tr("Veuillez remplir tous les champs."));
    return;
  }
  // Stays raised across the asynchronous steps. Each way out must lower it: after the digest is
  // saved, after the offline check, or at the end of the reply for a refusal.
  setIsLoading(true);
  setErrorMessage(QString());
  backend_.signIn(
      email, pass, whileAlive(this, [this, email, pass](const std::optional<BackendError>& error) {
        // Success needs both no error and a session. An answer without either ends in the refusal
        // branch, with an empty description.
        if (!error && backend_.session()) {
          const QString userID = backend_.session()->userID.toUpper();
          settings_.switchAccount(userID);
          // The session opens only once the digest is stored, so the password just accepted also
          // works offline from then on. The settings have been switched already.
          saveCredentials(email, pass, [this, userID, email] {
            openSession({userID, email}, true);
            logLine(QStringLiteral("☁️ Connexion EN LIGNE réussie."));
            setIsLoading(false);
          });
          return;
        }
        const QString description = error ? error->description : QString();
        const auto rejection = std::find_if(securityRejections.cbegin(), securityRejections.cend(),
                                            [&](const QString& prefix) { return description.startsWith(prefix); });
        if (rejection != securityRejections.cend()) {
          // The marker is cut off by its length: ACCOUNT_LOCKED| is 15 characters, so the text
          // shown starts at index 15.
          setErrorMessage(description.mid(rejection->size()));
        } else if (error && isUnreachable(*error)) {
          logLine(QStringLiteral("⚠️ Erreur Supabase : tentative hors ligne... (") + description + u')');
          tryOfflineLogin(email, pass, [this](bool opened) {
            if (!opened) setErrorMessage(loginFailedMessage());
            setIsLoading(false);
          });
          // Returns without lowering the loading flag, because the offline check may still be
          // running; its callback does that.
          return;
        } else {
          // The backend answered and said no: an old cached password must not
          // open a booth its account no longer accepts.
          logLine(QStringLiteral("⚠️ Connexion refusée par le backend : ") + description);
          setErrorMessage(loginRefusedMessage());
        }
        setIsLoading(false);
      }));
}

// Answers through done, immediately when no digest is stored for this e-mail and later, on the
// manager's thread, when one has to be compared.
void AuthManager::tryOfflineLogin(const QString& email, const QString& pass, std::function<void(bool opened)> done) {
  const std::optional<QString> cached = cache_.digestFor(email);
  if (!cached) return done(false);
  // The digest is computed with many rounds, so it runs on a worker to keep the screens moving.
  // The stored digest and the password are copied in, as the work may outlive the manager.
  afterWork<bool>(
      this, [stored = *cached, pass] { return OfflineCredentialCache::matches(stored, pass); },
      [this, email, done](bool matches) {
        if (matches) {
          openSession({offlineUserID, email}, true);
          logLine(QStringLiteral("✅ Connexion HORS LIGNE réussie."));
        }
        // Called after the session has opened, so the caller only needs to handle failure and the
        // loading flag.
        done(matches);
      });
}

void AuthManager::saveCredentials(const QString& email, const QString& password, std::function<void()> then) {
  afterWork<QString>(
      this,
      [password, iterations = cache_.iterations()] { return OfflineCredentialCache::digest(password, iterations); },
      [this, email, then](const QString& digest) {
        // Written back on the manager's thread, before then continues. If the manager is gone by
        // now, neither happens and the digest is not stored.
        cache_.saveDigest(email, digest);
        then();
      });
}

void AuthManager::loginAsGuest() {
  openSession({guestUserID, Lumora::tr("Mode Hors-Ligne")}, true);
}

void AuthManager::logout() {
  // Tells backendSessionChanged that the coming loss of the session is intended. Lowered as soon
  // as the sign-out is answered.
  signingOut_ = true;
  backend_.signOut(whileAlive(this, [this](const std::optional<BackendError>& error) {
    signingOut_ = false;
    if (error) logLine(QStringLiteral("Erreur lors de la déconnexion cloud : ") + error->description);
    // Done even when the backend reported an error: logging out of the booth works without a
    // connection, and afterwards neither the automatic offline session nor an offline login has a
    // cache to use.
    clearAllLocalData();
    closeSession();
    logLine(QStringLiteral("🚪 Déconnexion complète. Cache hors-ligne effacé."));
  }));
}

// ---------------------------------------------------------------- account operations

bool AuthManager::isPasswordValid(const QString& password) {
  // Counts characters as a reader sees them: an e followed by a combining accent is one, not two.
  // Abcdefgh12 has ten and passes; Abcdefgh1 has nine and fails.
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, password);
  int characters = 0;
  while (finder.toNextBoundary() != -1) ++characters;
  bool lower = false;
  bool upper = false;
  bool digit = false;
  // Goes through whole code points, so a letter that takes two UTF-16 units is classified as one
  // letter.
  for (const char32_t c : password.toUcs4()) {
    switch (QChar::category(c)) {
      case QChar::Letter_Lowercase:
        lower = true;
        break;
      case QChar::Letter_Uppercase:
      case QChar::Letter_Titlecase:
        upper = true;
        break;
      // Decimal digits of other scripts count too; signs such as ½ belong to another category and
      // do not.
      case QChar::Number_DecimalDigit:
        digit = true;
        break;
      default:
        break;
    }
  }
  return characters >= 10 && lower && upper && digit;
}

void AuthManager::resetPassword(const QString& email) {
  if (email.isEmpty()) {
    setErrorMessage(Lumora::tr("Veuillez d'abord saisir votre adresse email."));
    return;
  }
  setIsLoading(true);
  setErrorMessage(QString());
  backend_.requestPasswordReset(
      email, whileAlive(this, [this](const BackendClient::Reply& reply) {
        if (reply.ok()) {
          // Worded the same whether or not the address has an account, so the screen does not
          // reveal which addresses are registered.
          setErrorMessage(Lumora::tr("Si cet email existe, un lien de réinitialisation a été envoyé."));
          setErrorMessageIsSuccess(true);
        } else {
          setErrorMessage(Lumora::tr("Erreur réseau lors de la demande."));
          logLine(QStringLiteral("❌ Erreur Reset : ") + reply.error->description);
        }
        setIsLoading(false);
      }));
}

void AuthManager::registerAccount(const QString& firstName, const QString& lastName, const QString& email,
                                  const QString& password, const QString& companyName, const QString& preferredLocale,
                                  bool acceptedTerms) {
  // Company name and locale are not required. Checks run in a fixed order and stop at the first
  // failure, so one message shows at a time and nothing has been sent yet.
  if (firstName.isEmpty() || lastName.isEmpty() || email.isEmpty() || password.isEmpty()) {
    setErrorMessage(Lumora::tr("Veuillez remplir tous les champs obligatoires."));
    return;
  }
  if (!isPasswordValid(password)) {
    setErrorMessage(Lumora::tr(
        "Le mot de passe doit contenir au moins 10 caractères, avec une majuscule, une minuscule et un chiffre."));
    return;
  }
  if (!acceptedTerms) {
    setErrorMessage(Lumora::tr("Veuillez accepter les CGU et la politique de confidentialité pour continuer."));
    return;
  }
  setIsLoading(true);
  setErrorMessage(QString());
  // Prepared before the sign-up and written to the user's row afterwards, so the time of
  // acceptance is that of the request, in UTC, and not that of the server's answer.
  const QJsonObject details{
      {QStringLiteral("first_name"), firstName},
      {QStringLiteral("last_name"), lastName},
      {QStringLiteral("company_name"), companyName},
      {QStringLiteral("preferred_locale"), preferredLocale},
      {QStringLiteral("terms_accepted_at"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
  };
  backend_.signUp(
      email, password, {}, whileAlive(this, [this, email, password, details](const BackendClient::Reply& reply) {
        if (reply.error) {
          setErrorMessage(
              Lumora::tr("Erreur lors de la création du compte : %1").arg(signUpFailureReason(*reply.error)));
          logLine(QStringLiteral("❌ Erreur inscription : ") + reply.error->description);
          setIsLoading(false);
          return;
        }
        const QJsonObject answer = reply.json().toObject();
        // The answer itself must carry a token: a session alone could be an earlier one the client
        // still holds. Without both, the account waits for its e-mail confirmation.
        const bool hasSession = answer.contains(QLatin1String("access_token")) && backend_.session();
        if (!hasSession) {
          setErrorMessage(
              Lumora::tr("Compte créé ! Vérifiez votre email pour confirmer votre inscription, puis connectez-vous."));
          setErrorMessageIsSuccess(true);
          setIsLoading(false);
          return;
        }
        // Copied now, because the client's session may change while the profile update and the
        // digest are still running.
        const QString userID = backend_.session()->userID;
        const QString accessToken = backend_.session()->accessToken;
        backend_.update(
            RestQuery(QStringLiteral("users")).eq(QStringLiteral("id"), userID.toLower()), details, {},
            whileAlive(this, [this, userID, email, password, accessToken](const BackendClient::Reply& update) {
              // A failed update is only logged: the account exists by now, and refusing the
              // sign-in would leave its owner outside for a missing profile.
              if (update.error)
                logLine(QStringLiteral("⚠️ Profil du nouveau compte non enregistré : ") +
                        update.error->description);
              settings_.switchAccount(userID.toUpper());
              saveCredentials(email, password, [this, userID, email, accessToken] {
                openSession({userID.toUpper(), email}, true);
                logLine(QStringLiteral("✅ Compte créé et connecté : ") + email);
                // Uses the token copied at sign-up. The sign-in does not wait for this message,
                // nor depend on its outcome.
                sendWelcome(accessToken);
                setIsLoading(false);
              });
            }));
      }));
}

void AuthManager::sendWelcome(const QString& accessToken) {
  const QUrl& site = options_.siteBase;
  // Plain http is accepted only for a loopback host, where the request does not leave the machine.
  const bool trusted = site.scheme() == QLatin1String("https") ||
                       (site.scheme() == QLatin1String("http") && isLoopbackHost(site.host()));
  if (!trusted) {
    // The token opens the account: it never travels in clear to another machine.
    logLine(QStringLiteral("⚠️ Message de bienvenue non envoyé : le site n'est pas en https."));
    return;
  }
  if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
  QUrl url = site;
  // The base path is kept in front: /fr gives /fr/api/welcome-notify, and an empty path gives
  // /api/welcome-notify. The base must not end in a slash, which would be doubled.
  url.setPath(site.path() + QStringLiteral("/api/welcome-notify"));
  QNetworkRequest request(url);
  // Redirects are not followed, so the bearer token is not carried on to another address.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setTransferTimeout(welcomeTimeoutMs);
  request.setRawHeader("Authorization", "Bearer " + accessToken.toUtf8());
  QNetworkReply* reply = network_->post(request, QByteArray());
  connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

// Runs in strict order: list the stored objects, remove them batch by batch, delete the account,
// then sign out. An error stops the chain through failDeletion; objects already removed are not
// brought back. done is called at the end of either path.
void AuthManager::deleteAccount(std::function<void(const std::optional<QString>& error)> done) {
  setIsDeletingAccount(true);
  auto deletion = std::make_shared<Deletion>();
  deletion->done = std::move(done);
  backend_.rpc(QStringLiteral("my_storage_objects"),
               whileAlive(this, [this, deletion](const BackendClient::Reply& reply) {
                 if (reply.error) return failDeletion(deletion, reply.error->description);
                 const QJsonValue answer = reply.json();
                 // An empty array is a valid answer: the account has no files, and removeNextBatch
                 // goes straight to deleting it.
                 if (!answer.isArray()) return failDeletion(deletion, Lumora::tr("Réponse illisible du serveur."));
                 for (const QJsonValue& row : answer.toArray()) {
                   const QJsonValue bucket = row.toObject().value(QLatin1String("bucket_id"));
                   const QJsonValue name = row.toObject().value(QLatin1String("name"));
                   // The whole listing is checked before the first removal, so an unreadable row
                   // stops the deletion while everything is still in place.
                   if (!bucket.isString() || !name.isString())
                     return failDeletion(deletion, Lumora::tr("Réponse illisible du serveur."));
                   auto entry = std::find_if(deletion->buckets.begin(), deletion->buckets.end(),
                                             [&](const auto& known) { return known.first == bucket.toString(); });
                   // insert returns the iterator to the new entry; the old one may be invalid once
                   // the list has grown.
                   if (entry == deletion->buckets.end())
                     entry = deletion->buckets.insert(deletion->buckets.end(), {bucket.toString(), {}});
                   entry->second.append(name.toString());
                 }
                 removeNextBatch(deletion);
               }));
}

void AuthManager::removeNextBatch(std::shared_ptr<Deletion> deletion) {
  // One call sends one batch. If the batch size were 100, 250 names would go as 100, 100 and 50,
  // with the offset at 100, then 200; at 250 it returns to 0 and the next bucket starts.
  if (deletion->bucket < deletion->buckets.size()) {
    const auto& [bucket, names] = deletion->buckets[deletion->bucket];
    const QStringList batch = names.mid(deletion->offset, removalBatchSize);
    // The position moves before the request goes out, so the callback only has to call this method
    // again. After an error the position no longer matters, as the deletion is dropped.
    deletion->offset += batch.size();
    if (deletion->offset >= names.size()) {
      ++deletion->bucket;
      deletion->offset = 0;
    }
    backend_.removeObjects(bucket, batch, whileAlive(this, [this, deletion](const BackendClient::Reply& reply) {
                             if (reply.error) return failDeletion(deletion, reply.error->description);
                             // The next batch waits for this one's answer: one removal request is
                             // out at a time, and the account is deleted only after the last has
                             // succeeded.
                             removeNextBatch(deletion);
                           }));
    return;
  }
  backend_.rpc(QStringLiteral("delete_user_account"),
               whileAlive(this, [this, deletion](const BackendClient::Reply& reply) {
                 if (reply.error) return failDeletion(deletion, reply.error->description);
                 // The stored session belongs to an account that no longer exists: it is
                 // forgotten here whatever the backend says to the sign-out, so a relaunch
                 // never restores it.
                 signingOut_ = true;
                 backend_.signOut(whileAlive(this, [this, deletion](const std::optional<BackendError>&) {
                   signingOut_ = false;
                   clearAllLocalData();
                   closeSession();
                   logLine(QStringLiteral("🗑️ Compte supprimé avec succès."));
                   setIsDeletingAccount(false);
                   // Told last, when the session is closed and the progress flag lowered, so the
                   // caller sees the final state.
                   deletion->done(std::nullopt);
                 }));
               }));
}

void AuthManager::failDeletion(const std::shared_ptr<Deletion>& deletion, const QString& error) {
  logLine(QStringLiteral("❌ Suppression du compte échouée : ") + error);
  // The session and the offline cache are left as they are, so the operator stays signed in and
  // can try again; a new attempt starts from a fresh listing.
  setIsDeletingAccount(false);
  deletion->done(error);
}

}  // namespace lumora

#include "moc_AuthManager.cpp"
