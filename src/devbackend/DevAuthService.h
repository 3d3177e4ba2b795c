#pragma once

#include "devbackend/DevBackendSettings.h"
#include "devbackend/DevBackendStore.h"
#include "devbackend/DevHttp.h"

#include <QHash>
#include <QSet>

#include <functional>

namespace lumora::dev {

// /auth/v1: password and refresh-token grants with rotation, sign-up,
// recovery, sign-out in three scopes and the user lookup, answering errors in
// the form the request's X-Supabase-Api-Version asks for.
class DevAuthService {
 public:
  DevAuthService(DevBackendStore& store, const DevBackendSettings& settings);

  DevResponse handle(const DevRequest& request, const DevCaller& caller);
  // A password sign-in, which handle() does not answer: its key derivation
  // runs on the thread pool so the server keeps serving meanwhile, and an
  // unknown address costs the same derivation, so an answer's time does not
  // tell whether an account exists. `done` is called on `context`'s thread,
  // and not at all once `context` is gone.
  static bool isPasswordGrant(const DevRequest& request);
  void passwordGrantLater(const DevRequest& request, QObject* context, std::function<void(DevResponse)> done);
  // Who `bearer` (the Authorization header's token) is.
  DevCaller callerOf(const QByteArray& bearer) const;

  // Creates an account, confirmed unless the settings ask for confirmation; returns its id.
  QString addUser(const QString& email, const QString& password, const QJsonObject& metadata = {});
  // Creates an account whose address is confirmed already, as the operator's own is.
  QString addConfirmedUser(const QString& email, const QString& password);
  // A password sign-in of `email` is refused with `message` (as a sign-in hook does).
  void rejectSignIn(const QString& email, const QString& message) { rejections_.insert(email.toLower(), message); }
  // Every access token handed out so far counts as expired.
  void expireAccessTokens();
  QStringList recoveryRequests() const { return recoveries_; }
  // Told of each account once it exists, as the project's sign-up trigger is.
  void onAccountCreated(std::function<void(const DevBackendStore::User&)> created) { created_ = std::move(created); }

 private:
  // The request asks for the dated error form and this service knows it.
  bool isVersioned(const DevRequest& request) const;
  DevResponse withVersion(DevResponse response, const DevRequest& request) const;
  DevResponse error(const DevRequest& request, int status, const QString& code, const QString& message,
                    bool oauthForm = false) const;
  DevResponse sessionAnswer(const DevRequest& request, const DevBackendStore::User& user, const QString& sessionID,
                            const QString& refreshToken);
  DevResponse passwordGrant(const DevRequest& request, const std::optional<DevBackendStore::User>& user, bool matches);
  QString createUser(const QString& email, const QString& password, const QJsonObject& metadata, bool confirmed);
  DevResponse refreshGrant(const DevRequest& request);
  DevResponse signUp(const DevRequest& request);
  DevResponse logout(const DevRequest& request, const DevCaller& caller);
  DevResponse userLookup(const DevRequest& request, const DevCaller& caller);
  QJsonObject userObject(const DevBackendStore::User& user) const;
  QString newRefreshToken(const QString& sessionID);
  static QString hashPassword(const QString& password, const QByteArray& salt, int iterations);
  static bool passwordMatches(const QString& password, const QString& digest);

  DevBackendStore& store_;
  const DevBackendSettings& settings_;
  QHash<QString, QString> rejections_;
  QSet<QByteArray> issued_;
  QSet<QByteArray> expired_;
  QStringList recoveries_;
  std::function<void(const DevBackendStore::User&)> created_;
};

}  // namespace lumora::dev
