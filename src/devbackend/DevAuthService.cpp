/*
 * Answers Supabase-style auth requests from a local store of users, sessions and refresh tokens.
 * Sign-up and password grants open a session, and `sessionAnswer` returns a signed access token
 * with a refresh token; later requests reach `handle` with the caller that `callerOf` read from
 * the bearer token. Password grants take a separate path: `isPasswordGrant` recognises them and
 * `passwordGrantLater` hashes on the thread pool, then answers through a callback. The error and
 * header forms depend on the API version the request names.
 */
#include "devbackend/DevAuthService.h"

#include "devbackend/DevJwt.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPasswordDigestor>
#include <QPromise>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThreadPool>
#include <QUuid>

namespace lumora::dev {

namespace {

constexpr auto apiVersionHeader = QByteArrayView("x-supabase-api-version");
constexpr auto firstVersionedForm = QByteArrayView("2024-01-01");
// What the hosted auth takes: a password's digest covers 72 bytes, an address 255 characters.
constexpr qsizetype longestPassword = 72;
constexpr qsizetype longestEmail = 255;

qint64 nowMs() {
  return QDateTime::currentMSecsSinceEpoch();
}

QString newId() {
  return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString isoDate(qint64 ms) {
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODateWithMs);
}

}  // namespace

bool DevAuthService::isVersioned(const DevRequest& request) const {
  const QByteArray version = request.header(apiVersionHeader.toByteArray());
  // Versions are dates of fixed width, so comparing bytes compares dates: "2023-12-31" sorts
  // before "2024-01-01" and gets the older form.
  return settings_.knowsApiVersions && !version.isEmpty() && version >= firstVersionedForm;
}

DevResponse DevAuthService::withVersion(DevResponse response, const DevRequest& request) const {
  // Names the version of the form used, not the date the request asked for.
  if (isVersioned(request)) response.headers.append({"X-Supabase-Api-Version", firstVersionedForm.toByteArray()});
  return response;
}

DevAuthService::DevAuthService(DevBackendStore& store, const DevBackendSettings& settings)
    : store_(store), settings_(settings) {}

// "pbkdf2-sha256$<iterations>$<salt>$<key>": each digest carries its own
// count, so a store keeps signing in after the program's count changes.
QString DevAuthService::hashPassword(const QString& password, const QByteArray& salt, int iterations) {
  const QByteArray key =
      QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, 32);
  // Salt and key are written in hex, which never contains "$", so `passwordMatches` can count on
  // exactly four parts.
  return QStringLiteral("pbkdf2-sha256$%1$").arg(iterations) + QString::fromLatin1(salt.toHex() + '$' + key.toHex());
}

bool DevAuthService::passwordMatches(const QString& password, const QString& digest) {
  const QStringList parts = digest.split(u'$');
  bool counted = false;
  // `value(1)` gives an empty string when the part is missing, so a malformed digest can be read
  // before its size is checked.
  const int iterations = parts.value(1).toInt(&counted);
  if (parts.size() != 4 || parts[0] != QLatin1String("pbkdf2-sha256") || !counted || iterations <= 0) return false;
  // Hashes again with the digest's own salt and count; equal text means an equal password.
  return hashPassword(password, QByteArray::fromHex(parts[2].toLatin1()), iterations) == digest;
}

QString DevAuthService::addUser(const QString& email, const QString& password, const QJsonObject& metadata) {
  return createUser(email, password, metadata, !settings_.confirmEmail);
}

QString DevAuthService::addConfirmedUser(const QString& email, const QString& password) {
  return createUser(email, password, {}, true);
}

QString DevAuthService::createUser(const QString& email, const QString& password, const QJsonObject& metadata,
                                   bool confirmed) {
  QByteArray salt(16, Qt::Uninitialized);
  // The generator fills 32-bit words: 16 bytes are 4 words, so no byte stays uninitialized.
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
  const DevBackendStore::User user{newId(),  email,     hashPassword(password, salt, settings_.passwordIterations),
                                   metadata, confirmed, nowMs()};
  // When the store refuses the user, the caller gets the id already held for that address; its
  // password and metadata stay as they were, and `created_` is not called.
  if (!store_.addUser(user)) return store_.userByEmail(email)->id;
  if (created_) created_(user);
  return user.id;
}

void DevAuthService::expireAccessTokens() {
  // Covers the tokens issued up to now; those signed later are accepted until their own expiry.
  expired_ += issued_;
}

// Without a token, or with the anonymous key, the caller is the default one. Otherwise the claims
// are read first, but their ids are passed on only once the signature check has not failed.
DevCaller DevAuthService::callerOf(const QByteArray& bearer) const {
  if (bearer.isEmpty() || bearer == settings_.anonKey.toUtf8()) return {};
  const auto verified = DevJwt::verify(bearer, settings_.jwtSecret, QDateTime::currentSecsSinceEpoch());
  const QString userID = verified.claims.value(QLatin1String("sub")).toString();
  const QString sessionID = verified.claims.value(QLatin1String("session_id")).toString();
  if (verified.check == DevJwt::Check::invalid || userID.isEmpty()) return {DevCaller::Token::invalid, {}, {}};
  // A token ended by `expireAccessTokens` is reported just like one past its time, and still names
  // its user and session.
  if (verified.check == DevJwt::Check::expired || expired_.contains(bearer))
    return {DevCaller::Token::expired, userID, sessionID};
  return {DevCaller::Token::valid, userID, sessionID};
}

// Picks one of three bodies; the version is looked at first, so a versioned request never gets the
// OAuth form. For a status of 400, the versioned `code` is the name, such as "validation_failed",
// while the oldest form puts 400 in `code` and the name in `error_code`. The OAuth form carries
// only the message, under a fixed "invalid_grant".
DevResponse DevAuthService::error(const DevRequest& request, int status, const QString& code, const QString& message,
                                  bool oauthForm) const {
  if (isVersioned(request))
    return withVersion(
        DevResponse::json(status, QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}}),
        request);
  if (oauthForm)
    return DevResponse::json(status, QJsonObject{{QStringLiteral("error"), QStringLiteral("invalid_grant")},
                                                 {QStringLiteral("error_description"), message}});
  return DevResponse::json(status, QJsonObject{{QStringLiteral("code"), status},
                                               {QStringLiteral("error_code"), code},
                                               {QStringLiteral("msg"), message}});
}

DevResponse DevAuthService::handle(const DevRequest& request, const DevCaller& caller) {
  // Drops the first two segments: "auth/v1/token" becomes "token".
  const QString route = request.segments.mid(2).join(u'/');
  if (request.method == "POST" && route == QLatin1String("token")) {
    const QString grant = request.queryValue(QStringLiteral("grant_type"));
    if (grant == QLatin1String("refresh_token")) return refreshGrant(request);
    // A password grant that gets here is refused too, so the caller must test `isPasswordGrant`
    // before calling `handle`.
    return error(request, 400, QStringLiteral("validation_failed"), QStringLiteral("unsupported_grant_type"), true);
  }
  if (request.method == "POST" && route == QLatin1String("signup")) return signUp(request);
  if (request.method == "POST" && route == QLatin1String("recover")) {
    // The address is only noted; the answer is the same whether or not a user has it.
    recoveries_.append(QJsonDocument::fromJson(request.body).object().value(QLatin1String("email")).toString());
    return withVersion(DevResponse::json(200, QJsonObject{}), request);
  }
  if (request.method == "POST" && route == QLatin1String("logout")) return logout(request, caller);
  if (request.method == "GET" && route == QLatin1String("user")) return userLookup(request, caller);
  return error(request, 404, QStringLiteral("not_found"), QStringLiteral("Not Found"));
}

// The store keeps one date for a user, so `updated_at` and `email_confirmed_at` repeat the
// creation date. An unconfirmed user is recognised by the absence of `email_confirmed_at`.
QJsonObject DevAuthService::userObject(const DevBackendStore::User& user) const {
  QJsonObject object{
      {QStringLiteral("id"), user.id},
      {QStringLiteral("aud"), QStringLiteral("authenticated")},
      {QStringLiteral("role"), QStringLiteral("authenticated")},
      {QStringLiteral("email"), user.email},
      {QStringLiteral("user_metadata"), user.metadata},
      {QStringLiteral("app_metadata"), QJsonObject{{QStringLiteral("provider"), QStringLiteral("email")},
                                                   {QStringLiteral("providers"), QJsonArray{QStringLiteral("email")}}}},
      {QStringLiteral("created_at"), isoDate(user.createdAt)},
      {QStringLiteral("updated_at"), isoDate(user.createdAt)}};
  if (user.confirmed) object.insert(QStringLiteral("email_confirmed_at"), isoDate(user.createdAt));
  return object;
}

QString DevAuthService::newRefreshToken(const QString& sessionID) {
  // The 16 bytes of a UUID become 22 URL-safe characters once the padding is left off.
  const QString token = QString::fromLatin1(
      QUuid::createUuid().toRfc4122().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
  store_.addRefreshToken({token, sessionID, std::nullopt});
  return token;
}

// The session and its refresh token must already be stored: this only signs an access token and
// wraps the two tokens in an answer.
DevResponse DevAuthService::sessionAnswer(const DevRequest& request, const DevBackendStore::User& user,
                                          const QString& sessionID, const QString& refreshToken) {
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  // One reading of the clock serves both the claim and the answer, so they agree: at 1700000000
  // with a lifetime of 3600, both say 1700003600.
  const qint64 expiresAt = now + settings_.accessTokenLifetimeSeconds;
  // The fresh `jti` makes each token distinct, even two for one session in the same second;
  // `expired_` could not tell them apart otherwise.
  const QByteArray accessToken = DevJwt::sign(QJsonObject{{QStringLiteral("sub"), user.id},
                                                          {QStringLiteral("role"), QStringLiteral("authenticated")},
                                                          {QStringLiteral("aud"), QStringLiteral("authenticated")},
                                                          {QStringLiteral("email"), user.email},
                                                          {QStringLiteral("iat"), now},
                                                          {QStringLiteral("exp"), expiresAt},
                                                          {QStringLiteral("session_id"), sessionID},
                                                          {QStringLiteral("jti"), newId()}},
                                              settings_.jwtSecret);
  // Remembered so that `expireAccessTokens` can end it early.
  issued_.insert(accessToken);
  return withVersion(
      DevResponse::json(200, QJsonObject{{QStringLiteral("access_token"), QString::fromLatin1(accessToken)},
                                         {QStringLiteral("token_type"), QStringLiteral("bearer")},
                                         {QStringLiteral("expires_in"), settings_.accessTokenLifetimeSeconds},
                                         {QStringLiteral("expires_at"), expiresAt},
                                         {QStringLiteral("refresh_token"), refreshToken},
                                         {QStringLiteral("user"), userObject(user)}}),
      request);
}

bool DevAuthService::isPasswordGrant(const DevRequest& request) {
  return request.method == "POST" &&
         request.segments == QStringList{QStringLiteral("auth"), QStringLiteral("v1"), QStringLiteral("token")} &&
         request.queryValue(QStringLiteral("grant_type")) == QLatin1String("password");
}

// Calls `done` at once for an address set to be rejected, otherwise later, on the thread of
// `context`. If `context` is destroyed first, `done` is never called. The service itself must
// still exist when the hashing ends, as the callback uses it.
void DevAuthService::passwordGrantLater(const DevRequest& request, QObject* context,
                                        std::function<void(DevResponse)> done) {
  const QJsonObject body = QJsonDocument::fromJson(request.body).object();
  const QString email = body.value(QLatin1String("email")).toString();
  const QString password = body.value(QLatin1String("password")).toString();
  // The address is lowered before the search, so only keys kept in lower case can match.
  const auto rejection = rejections_.constFind(email.toLower());
  if (rejection != rejections_.cend())
    return done(error(request, 400, QStringLiteral("validation_failed"), *rejection));

  // The user, digest and count are copied on the calling thread, so the pool's task touches
  // neither the store nor the settings.
  const auto user = store_.userByEmail(email);
  const QString digest = user ? user->passwordHash : QString();
  const int iterations = settings_.passwordIterations;
  // A QPromise can only be moved; sharing it lets the task that holds it be copied.
  auto promise = std::make_shared<QPromise<bool>>();
  auto* watcher = new QFutureWatcher<bool>(context);
  QObject::connect(watcher, &QFutureWatcherBase::finished, context, [this, watcher, request, user, done] {
    // Deleted later, not here: its own signal is still running and its result is read on the next
    // line.
    watcher->deleteLater();
    done(passwordGrant(request, user, watcher->result()));
  });
  // Set after the connection is made, so that a quick finish cannot be missed.
  watcher->setFuture(promise->future());
  QThreadPool::globalInstance()->start([promise, password, digest, iterations] {
    promise->start();
    // An unknown address costs a hash as well, its result thrown away, so that it takes about as
    // long to refuse as a wrong password.
    if (digest.isEmpty()) hashPassword(password, QByteArray(16, '\0'), iterations);
    promise->addResult(!digest.isEmpty() && passwordMatches(password, digest));
    // Without this the watcher would never signal and the request would get no answer.
    promise->finish();
  });
}

DevResponse DevAuthService::passwordGrant(const DevRequest& request, const std::optional<DevBackendStore::User>& user,
                                          bool matches) {
  // An unknown address and a wrong password get the same answer; that an address is unconfirmed is
  // told only to someone who gave its password.
  if (!user || !matches)
    return error(request, 400, QStringLiteral("invalid_credentials"), QStringLiteral("Invalid login credentials"),
                 true);
  if (!user->confirmed)
    return error(request, 400, QStringLiteral("email_not_confirmed"), QStringLiteral("Email not confirmed"), true);
  const QString sessionID = newId();
  // The session goes in before the refresh token that refers to it.
  store_.addSession({sessionID, user->id});
  return sessionAnswer(request, *user, sessionID, newRefreshToken(sessionID));
}

// Exchanges a refresh token for a new pair. Each lookup depends on the one before, so an unknown
// token, an ended session and a missing user all get the same answer.
DevResponse DevAuthService::refreshGrant(const DevRequest& request) {
  const QString token = QJsonDocument::fromJson(request.body).object().value(QLatin1String("refresh_token")).toString();
  const auto stored = store_.refreshToken(token);
  const auto session = stored ? store_.session(stored->sessionID) : std::nullopt;
  const auto user = session ? store_.user(session->userID) : std::nullopt;
  if (!stored || !session || !user)
    return error(request, 400, QStringLiteral("refresh_token_not_found"),
                 QStringLiteral("Invalid Refresh Token: Refresh Token Not Found"), true);
  if (stored->revokedAt) {
    const auto current = store_.activeRefreshToken(session->id);
    // A client that lost the first answer may ask again: with a window of 10 seconds, a token
    // spent 4 seconds ago gets the session's current refresh token and a new access token, while
    // one spent 12 seconds ago ends the session. The revocation time is in milliseconds, hence the
    // factor.
    if (current && nowMs() - *stored->revokedAt <= settings_.refreshReuseWindowSeconds * 1000)
      return sessionAnswer(request, *user, session->id, current->token);
    // A spent token used again may have been stolen: the whole session ends.
    store_.removeSession(session->id);
    return error(request, 400, QStringLiteral("refresh_token_already_used"),
                 QStringLiteral("Invalid Refresh Token: Already Used"), true);
  }
  // The old token is spent before its successor is made, which leaves the successor as the
  // session's active one.
  store_.revokeRefreshToken(token, nowMs());
  return sessionAnswer(request, *user, session->id, newRefreshToken(session->id));
}

DevResponse DevAuthService::signUp(const DevRequest& request) {
  const QJsonObject body = QJsonDocument::fromJson(request.body).object();
  const QString email = body.value(QLatin1String("email")).toString().trimmed();
  const QString password = body.value(QLatin1String("password")).toString();
  // Asks for one "@" with something on each side and no white space or null character: "a@b"
  // passes, "a@b@c" does not.
  static const QRegularExpression address(QStringLiteral("^[^@\\s\\x{0}]+@[^@\\s\\x{0}]+$"));
  if (email.size() > longestEmail || !address.match(email).hasMatch())
    return error(request, 400, QStringLiteral("validation_failed"),
                 QStringLiteral("Unable to validate email address: invalid format"));
  // Spaces at the ends do not count towards the minimum, so four letters between four spaces are
  // refused; an accepted password is still hashed with its spaces.
  if (password.trimmed().size() < 6)
    return error(request, 422, QStringLiteral("weak_password"),
                 QStringLiteral("Password should be at least 6 characters."));
  // Counted in UTF-8 bytes, not characters: 40 times "é" is 80 bytes and is refused.
  if (password.toUtf8().size() > longestPassword)
    return error(request, 422, QStringLiteral("weak_password"),
                 QStringLiteral("Password cannot be longer than 72 characters"));
  // Must come before `addUser`, which returns the existing user's id for a known address: the code
  // below would then open a session on that account.
  if (store_.userByEmail(email))
    return error(request, 422, QStringLiteral("user_already_exists"), QStringLiteral("User already registered"));
  const DevBackendStore::User user =
      *store_.user(addUser(email, password, body.value(QLatin1String("data")).toObject()));
  // An unconfirmed user gets no session and no tokens, only the user object.
  if (!user.confirmed) {
    QJsonObject bare = userObject(user);
    bare.insert(QStringLiteral("confirmation_sent_at"), isoDate(nowMs()));
    return withVersion(DevResponse::json(200, bare), request);
  }
  const QString sessionID = newId();
  store_.addSession({sessionID, user.id});
  return sessionAnswer(request, user, sessionID, newRefreshToken(sessionID));
}

// A request without a user's token gets 401, one with an invalid or expired token 403. An unknown
// scope is refused before any session is touched.
DevResponse DevAuthService::logout(const DevRequest& request, const DevCaller& caller) {
  if (caller.token == DevCaller::Token::anonymous)
    return error(request, 401, QStringLiteral("no_authorization"),
                 QStringLiteral("This endpoint requires a Bearer token"));
  if (!caller.isUser())
    return error(request, 403, QStringLiteral("bad_jwt"),
                 QStringLiteral("invalid JWT: unable to parse or verify signature, token is expired"));
  const QString scope = request.queryValue(QStringLiteral("scope"));
  if (!scope.isEmpty() && scope != QLatin1String("global") && scope != QLatin1String("local") &&
      scope != QLatin1String("others"))
    return error(request, 400, QStringLiteral("validation_failed"),
                 QStringLiteral("Unsupported logout scope \"%1\"").arg(scope));
  for (const auto& session : store_.sessionsOf(caller.userID)) {
    const bool isThis = session.id == caller.sessionID;
    // With this session A and another B, "local" ends A, "others" ends B, and "global" or no scope
    // ends both.
    if (scope == QLatin1String("local") ? isThis : scope == QLatin1String("others") ? !isThis : true)
      store_.removeSession(session.id);
  }
  return withVersion(DevResponse::empty(204), request);
}

DevResponse DevAuthService::userLookup(const DevRequest& request, const DevCaller& caller) {
  if (!caller.isUser())
    return error(request, 403, QStringLiteral("bad_jwt"),
                 QStringLiteral("invalid JWT: unable to parse or verify signature, token is expired"));
  const auto user = store_.user(caller.userID);
  // A valid signature is not enough: an access token outlives a logout until its expiry, so the
  // session must still be stored.
  if (!user || !store_.session(caller.sessionID))
    return error(request, 403, QStringLiteral("session_not_found"),
                 QStringLiteral("Session from session_id claim in JWT does not exist"));
  return withVersion(DevResponse::json(200, userObject(*user)), request);
}

}  // namespace lumora::dev
