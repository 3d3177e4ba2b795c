#pragma once

#include "cloud/backend/BackendError.h"
#include "cloud/backend/BackendSession.h"
#include "cloud/backend/RestQuery.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class QObject;

namespace lumora {

class Clock;
class SecureStore;

// The one client of the hosted backend: its account sessions, tables,
// procedures and storage, over HTTP. Every call returns at once; its
// completion runs later on the thread that made the client. A call refused
// for an expired token renews the session once and is sent again.
class BackendClient {
 public:
  // The keyring item that holds the session between launches.
  static inline const QString sessionService = QStringLiteral("ch.lumora.app.backend");
  static inline const QString sessionAccount = QStringLiteral("session");
  // A session with less than this left is renewed before it is used.
  static constexpr qint64 renewalMarginSeconds = 90;
  static constexpr qint64 maxAnswerBytes = 8 * 1024 * 1024;
  static constexpr qint64 maxObjectBytes = 1024LL * 1024 * 1024;
  static constexpr int transferTimeoutMs = 60'000;

  struct Reply {
    int status = 0;
    QByteArray body;
    std::optional<BackendError> error;

    bool ok() const { return !error; }
    // The answer as JSON; null for an empty or non-JSON body.
    QJsonValue json() const;
  };
  using Completion = std::function<void(const Reply&)>;

  enum class Returning { minimal, representation };
  // Whose rights a call uses: the signed-in account's (the public key's when
  // there is no session), the public key's alone, or the account's and no
  // other: without a session that call is not sent and fails with the code
  // "no_session", so nothing meant for an account whose session ended goes
  // out under the public key.
  enum class Identity { user, publicKey, account };
  struct WriteOptions {
    Returning returning = Returning::minimal;
    Identity identity = Identity::user;
  };
  struct UpsertOptions {
    QString onConflict;  // the conflict columns, comma-separated; the primary key when empty
    bool ignoreDuplicates = false;
    Returning returning = Returning::minimal;
    Identity identity = Identity::user;
    QString columns = {};  // the columns of the rows answered; all when empty
    bool single = false;   // exactly one row answered, as an object; none or several is an error
  };

  // A client without a keyring: its session lasts as long as the client.
  BackendClient(QUrl baseUrl, QString anonKey);
  // A client whose session lives in `store` and is restored from it now.
  BackendClient(QUrl baseUrl, QString anonKey, SecureStore& store, const Clock& clock);
  virtual ~BackendClient();
  BackendClient(const BackendClient&) = delete;
  BackendClient& operator=(const BackendClient&) = delete;

  const QUrl& baseUrl() const { return baseUrl_; }
  const QString& anonKey() const { return anonKey_; }

  // The signed-in account; follows the session.
  const std::optional<QString>& currentUserID() const { return currentUserID_; }
  void setCurrentUserID(std::optional<QString> userID) { currentUserID_ = std::move(userID); }

  // ---- account
  const std::optional<BackendSession>& session() const { return session_; }
  // The session, renewed first when it runs out soon; an error when there is
  // none or the backend refused to renew it.
  void currentSession(std::function<void(const std::optional<BackendError>&)> completion);
  // Renews the session now, however long its token still runs: for a peer
  // that has refused the token before its time. An error when there is no session.
  void renewSession(std::function<void(const std::optional<BackendError>&)> completion);
  // `observer` runs after every change of the session: a sign-in, a renewal,
  // an end. Returns the id that stops it.
  int observeSession(std::function<void()> observer);
  void stopObservingSession(int id) { sessionObservers_.remove(id); }
  void signIn(const QString& email, const QString& password,
              std::function<void(const std::optional<BackendError>&)> completion);
  // Answers the new user; when the backend opens a session at once (no e-mail
  // confirmation) it becomes the client's session.
  void signUp(const QString& email, const QString& password, const QJsonObject& userData, Completion completion);
  void requestPasswordReset(const QString& email, Completion completion);
  // Ends this booth's session at the backend (the account's other sessions
  // stay open) and forgets it here, whatever the backend answered.
  void signOut(std::function<void(const std::optional<BackendError>&)> completion);

  // ---- tables
  void select(const RestQuery& query, Completion completion);
  void insert(const QString& table, const QJsonValue& rows, WriteOptions options, Completion completion);
  void upsert(const QString& table, const QJsonValue& rows, UpsertOptions options, Completion completion);
  void update(const RestQuery& query, const QJsonObject& values, WriteOptions options, Completion completion);
  void remove(const RestQuery& query, WriteOptions options, Completion completion);
  // Calls the procedure without arguments.
  void rpc(const QString& name, Completion completion);
  // Calls the procedure with named arguments, as `identity`.
  void rpc(const QString& name, const QJsonObject& arguments, Identity identity, Completion completion);

  // Sets `values` on the rows of `table` whose `column` equals `value`, for
  // the signed-in account, without asking for the rows back; returns at once
  // and only logs a failure.
  virtual void update(const QString& table, const QJsonObject& values, const QString& column, const QString& value);

  // ---- storage
  struct StorageUploadOptions {
    QString cacheControl;  // seconds, sent as "max-age=<seconds>"
    QString contentType;
    bool upsert = false;  // replace an object already at that path
    Identity identity = Identity::user;
  };
  // Puts `data` at `path` of the storage `bucket`; `completion` gets none on
  // success, else the error's description.
  virtual void uploadToStorage(const QString& bucket, const QString& path, const QByteArray& data,
                               const StorageUploadOptions& options,
                               std::function<void(std::optional<QString> error)> completion);
  void uploadObject(const QString& bucket, const QString& path, const QByteArray& data,
                    const StorageUploadOptions& options, Completion completion);
  // As uploadObject, read from the file as it is sent.
  void uploadFile(const QString& bucket, const QString& path, const QString& filePath,
                  const StorageUploadOptions& options, Completion completion);
  void downloadObject(const QString& bucket, const QString& path, Completion completion);
  struct ListOptions {
    QString prefix;
    int limit = 100;
    int offset = 0;
    QString sortColumn = QStringLiteral("name");
    bool ascending = true;
  };
  // The objects and folders directly under `prefix`; a folder has a null id.
  void listObjects(const QString& bucket, const ListOptions& options, Completion completion);
  void removeObjects(const QString& bucket, const QStringList& paths, Completion completion,
                     Identity identity = Identity::user);
  // The address at which anyone can read a stored object of a public bucket.
  QUrl publicStorageURL(const QString& bucket, const QString& path) const;

 private:
  struct Call;
  using RefreshWaiter = std::function<void(const std::optional<BackendError>&)>;

  static BackendError noSession();
  void start(std::shared_ptr<Call> call);
  void dispatch(std::shared_ptr<Call> call);
  void finish(std::shared_ptr<Call> call, QNetworkReply* reply, bool tooLarge);
  void refresh(RefreshWaiter waiter);
  void adoptSession(const BackendSession& session);
  void endSession();
  void notifySessionObservers();
  bool needsRenewal() const;
  qint64 nowUnixSeconds() const;
  std::shared_ptr<Call> restCall(QByteArray verb, const QString& table, QByteArray query, Completion completion);
  std::shared_ptr<Call> storageCall(QByteArray verb, const QString& path, Completion completion);
  std::shared_ptr<Call> uploadCall(const QString& bucket, const QString& path, const StorageUploadOptions& options,
                                   Completion completion);
  void sessionCall(QByteArray grant, const QJsonObject& body,
                   std::function<void(const std::optional<BackendError>&)> completion);

  QUrl baseUrl_;
  QString anonKey_;
  SecureStore* store_ = nullptr;
  const Clock& clock_;
  std::optional<QString> currentUserID_;
  std::optional<BackendSession> session_;
  quint64 sessionGeneration_ = 0;
  bool keyringMissingLogged_ = false;
  QList<RefreshWaiter> refreshWaiters_;
  QMap<int, std::function<void()>> sessionObservers_;
  int nextObserverID_ = 1;
  std::unique_ptr<QNetworkAccessManager> network_;
  // Receiver of the replies' signals: destroyed first, so no completion runs
  // into a client being torn down.
  std::unique_ptr<QObject> context_;
};

}  // namespace lumora
