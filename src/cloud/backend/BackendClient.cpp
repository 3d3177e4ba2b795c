/*
 * Sends the backend's auth, table and storage requests over one network manager and keeps the
 * signed-in session they share. Each public method fills a Call; start renews a session close to
 * its expiry, dispatch sends the request, and finish turns the reply into one completion, or
 * renews the session and sends the Call once more when its token was refused. Renewals are merged,
 * so calls that need one at the same time wait for the same answer. A generation number, raised
 * when a session begins or ends, keeps a late renewal from overwriting its successor. Completions
 * may run before the method that took them returns, for instance when there is no session.
 */
#include "cloud/backend/BackendClient.h"

#include "core/Clock.h"
#include "core/Log.h"
#include "core/SecureStore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace lumora {

namespace {

// The date of the auth error format asked for: codes and messages in one shape.
constexpr QByteArrayView authApiVersion = "2024-01-01";

// Anything that is neither an array nor an object, null included, comes out as an empty object,
// since toObject() answers one for it.
QByteArray compact(const QJsonValue& value) {
  if (value.isArray()) return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
  return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// An object path with each of its segments percent-encoded.
QString encodedObjectPath(const QString& path) {
  QStringList segments = path.split(u'/');
  for (QString& segment : segments) segment = QString::fromLatin1(RestQuery::encode(segment));
  return segments.join(u'/');
}

QByteArray returnPreference(BackendClient::Returning returning) {
  return returning == BackendClient::Returning::representation ? "return=representation" : "return=minimal";
}

// The errors in which no whole HTTP answer was read: the network's, a
// proxy's, and a broken protocol. The others stand for the server's status.
bool isTransportError(QNetworkReply::NetworkError error) {
  const int code = static_cast<int>(error);
  // Qt numbers network errors from 1 to 99 and proxy errors up to 199. ContentNotFoundError is
  // 203, so a 404 is not counted here and its body is still read.
  return (code > 0 && code < 200) || error == QNetworkReply::ProtocolUnknownError ||
         error == QNetworkReply::ProtocolFailure;
}

// A connection that broke while the request's body was leaving: the network
// library tells a reset in the middle of a body only as an unknown error.
bool cutWhileSending(QNetworkReply::NetworkError error, qint64 bodySent, qint64 bodyTotal) {
  // 40 bytes sent of 100 is a cut. 0 of 100 is a plain connection failure, and 100 of 100 is not a
  // cut either, as the server may have acted on the whole body.
  return bodySent > 0 && bodySent < bodyTotal &&
         (error == QNetworkReply::RemoteHostClosedError || error == QNetworkReply::UnknownNetworkError);
}

// The network library names the address in some of its texts; its query may
// hold a filter value or a token and never reaches a message.
QString withoutQuery(QString text, const QUrl& url) {
  if (!url.hasQuery()) return text;
  const QUrl bare = url.adjusted(QUrl::RemoveQuery);
  // The text may hold the address in any of QUrl's three spellings, which differ in what they
  // percent-encode, so each is replaced in turn.
  text.replace(url.toString(), bare.toString());
  text.replace(url.toDisplayString(), bare.toDisplayString());
  text.replace(QString::fromUtf8(url.toEncoded()), QString::fromUtf8(bare.toEncoded()));
  return text;
}

}  // namespace

// One request, from its making to its completion. It is shared by pointer because the reply's
// handlers outlive the method that made it, and because a refused token sends the same Call a
// second time.
struct BackendClient::Call {
  QByteArray verb;
  QString path;  // percent-encoded, below the base address
  QByteArray query;
  QList<std::pair<QByteArray, QByteArray>> headers;
  QByteArray body;
  QString filePath;  // sent from this file when set
  BackendError::Service service = BackendError::Service::rest;
  // With `user` the session's token is sent if there is one, else the public key; `account` fails
  // without a session; `publicKey` ignores the session.
  Identity identity = Identity::user;
  bool renews = true;  // a refusal of its token renews the session and sends it again, once
  qint64 maxAnswer = maxAnswerBytes;
  // Kept from the last send, so that finish can tell whether the session was renewed while the
  // request was under way.
  QString tokenSent;
  qint64 bodySent = 0;  // request body bytes written so far, of bodyTotal
  qint64 bodyTotal = 0;
  Completion completion;
};

QJsonValue BackendClient::Reply::json() const {
  QJsonParseError parseError;
  const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
  // An empty body is a parse error too and gives null, on which a caller's toObject() yields an
  // empty object.
  if (parseError.error != QJsonParseError::NoError) return QJsonValue();
  if (document.isArray()) return document.array();
  if (document.isObject()) return document.object();
  return QJsonValue();
}

// Without a store the session lives in memory only and ends with the process.
BackendClient::BackendClient(QUrl baseUrl, QString anonKey)
    : baseUrl_(std::move(baseUrl)),
      anonKey_(std::move(anonKey)),
      clock_(Clock::system()),
      network_(std::make_unique<QNetworkAccessManager>()),
      context_(std::make_unique<QObject>()) {}

// Takes up the session kept by an earlier run. Its expiry is not looked at here: the first call
// that uses it renews it if needed. The store is held by pointer and must outlive the client.
BackendClient::BackendClient(QUrl baseUrl, QString anonKey, SecureStore& store, const Clock& clock)
    : baseUrl_(std::move(baseUrl)),
      anonKey_(std::move(anonKey)),
      store_(&store),
      clock_(clock),
      network_(std::make_unique<QNetworkAccessManager>()),
      context_(std::make_unique<QObject>()) {
  const SecureStore::ReadResult stored = store.read(sessionService, sessionAccount);
  if (stored.status != SecureStore::Status::Ok) return;
  if (auto session = BackendSession::fromStoredForm(stored.secret)) {
    session_ = std::move(session);
    currentUserID_ = session_->userID;
  } else {
    // An entry that no longer reads is dropped, whereas a store that merely failed to answer,
    // above, keeps its entry for the next start.
    store.remove(sessionService, sessionAccount);
  }
}

BackendClient::~BackendClient() = default;

qint64 BackendClient::nowUnixSeconds() const {
  return qint64(clock_.now().toDateTime().toSecsSinceEpoch());
}

bool BackendClient::needsRenewal() const {
  // With a margin of 60, a session expiring at 1000 needs renewal from 941 on. One already expired
  // gives a negative remainder and passes too; no session means nothing to renew.
  return session_ && session_->expiresAt - nowUnixSeconds() < renewalMarginSeconds;
}

// ---------------------------------------------------------------- sending

BackendError BackendClient::noSession() {
  return BackendError{0, BackendError::noSessionCode, QStringLiteral("Aucune session enregistrée")};
}

void BackendClient::start(std::shared_ptr<Call> call) {
  // Renewing ahead spares a request that would be refused on arrival, which matters for a large
  // upload. If the renewal fails, the call completes with that error and is never sent with the
  // public key instead.
  if (call->identity != Identity::publicKey && needsRenewal()) {
    refresh([this, call](const std::optional<BackendError>& error) {
      if (error) return call->completion(Reply{error->status, {}, error});
      dispatch(call);
    });
    return;
  }
  dispatch(std::move(call));
}

// Builds and sends the request with the session as it stands now. Tokens are read here and not
// when the Call is made, so a second send picks up the renewed one.
void BackendClient::dispatch(std::shared_ptr<Call> call) {
  // Checked at each send, since the session may have ended while the call waited for a renewal.
  if (call->identity == Identity::account && !session_) return call->completion(Reply{0, {}, noSession()});
  QUrl url = baseUrl_;
  // The path is already percent-encoded. Tolerant mode keeps it so, where setPath's default would
  // encode the percent sign again and turn "%20" into "%2520".
  url.setPath(baseUrl_.path() + call->path, QUrl::TolerantMode);
  if (!call->query.isEmpty()) url.setQuery(QString::fromLatin1(call->query), QUrl::TolerantMode);

  QNetworkRequest request(url);
  // A redirect is not followed, so the token goes to no other address; finish reports the 3xx
  // status as an error.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  // This bounds the time without any byte moving, not the whole transfer, so a slow but steady
  // upload is not stopped.
  request.setTransferTimeout(transferTimeoutMs);
  call->tokenSent = call->identity != Identity::publicKey && session_ ? session_->accessToken : anonKey_;
  request.setRawHeader("apikey", anonKey_.toUtf8());
  request.setRawHeader("Authorization", "Bearer " + call->tokenSent.toUtf8());
  if (call->service == BackendError::Service::auth)
    request.setRawHeader("X-Supabase-Api-Version", authApiVersion.toByteArray());
  for (const auto& [name, value] : call->headers) request.setRawHeader(name, value);

  QNetworkReply* reply = nullptr;
  if (!call->filePath.isEmpty()) {
    // The file is opened anew for each send, so a second one starts from its first byte.
    auto* file = new QFile(call->filePath);
    if (!file->open(QIODevice::ReadOnly)) {
      // Read before the delete, as the text comes from the file object.
      const QString description = file->errorString();
      delete file;
      return call->completion(Reply{0, {}, BackendError::transport(description)});
    }
    reply = network_->sendCustomRequest(request, call->verb, file);
    // The reply reads from the file while it sends, so the file must live as long; as its child it
    // is deleted with it.
    file->setParent(reply);
  } else if (call->verb == "GET") {
    reply = network_->get(request);
  } else {
    reply = network_->sendCustomRequest(request, call->verb, call->body);
  }

  // A second send of the same Call must not inherit the first one's progress, because the handler
  // below only ever raises these.
  call->bodySent = 0;
  call->bodyTotal = 0;
  // With context_ as receiver, the connections to this client's handlers end when context_ is
  // destroyed.
  QObject::connect(reply, &QNetworkReply::uploadProgress, context_.get(),
                   // The network library reports 0 once more as the reply ends.
                   [call](qint64 sent, qint64 total) {
                     call->bodySent = std::max(call->bodySent, sent);
                     call->bodyTotal = std::max(call->bodyTotal, total);
                   });
  // Tells an abort for size from other cancellations, which carry the same network error.
  auto tooLarge = std::make_shared<bool>(false);
  QObject::connect(reply, &QNetworkReply::downloadProgress, context_.get(),
                   [reply, tooLarge, limit = call->maxAnswer](qint64 received, qint64 total) {
                     // The announced total stops an oversized answer early: with a limit of 10 MB
                     // and a total of 50, the first report aborts. An unknown total is -1 and
                     // passes, leaving the received count to decide.
                     if (*tooLarge || (received <= limit && total <= limit)) return;
                     *tooLarge = true;
                     // The flag is set first because abort() emits finished before it returns, and
                     // that handler reads it.
                     reply->abort();
                   });
  QObject::connect(reply, &QNetworkReply::finished, context_.get(), [this, call, reply, tooLarge] {
    // The reply is still emitting its signal here, so it is deleted from the event loop instead of
    // at once.
    reply->deleteLater();
    finish(call, reply, *tooLarge);
  });
}

// Sorts the outcome into too large, transport failure or server answer, then either completes the
// call or sends it once more with a newer token.
void BackendClient::finish(std::shared_ptr<Call> call, QNetworkReply* reply, bool tooLarge) {
  Reply answer;
  answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (tooLarge) {
    // Tested before the transport errors, since the abort would otherwise be reported as a plain
    // cancellation. The limit is shown in whole megabytes, rounded down.
    answer.error = BackendError::transport(
        QStringLiteral("Réponse du backend trop volumineuse (plus de %1 Mo)").arg(call->maxAnswer / (1024 * 1024)));
  } else if (isTransportError(reply->error()) || (answer.status == 0 && reply->error() != QNetworkReply::NoError)) {
    answer.error = BackendError::transport(withoutQuery(reply->errorString(), reply->url()));
    // The separate code lets a caller tell a body cut on its way from a backend that could not be
    // reached.
    if (cutWhileSending(reply->error(), call->bodySent, call->bodyTotal))
      answer.error->code = BackendError::connectionCut;
  } else {
    answer.body = reply->readAll();
    if (answer.status < 200 || answer.status > 299)
      answer.error = BackendError::fromAnswer(call->service, answer.status, answer.body);
  }
  // The status line may have arrived before the connection broke; without this a broken answer
  // could still show 200.
  if (answer.error && answer.error->isTransport()) answer.status = 0;

  // Each service words a refused token differently. Only those refusals are worth a renewal: any
  // other 401 or 403 would be answered the same with a new token.
  const bool refusedForToken = [&] {
    if (!answer.error || !call->renews || answer.error->isTransport()) return false;
    const BackendError& error = *answer.error;
    switch (call->service) {
      case BackendError::Service::rest:
        return error.status == 401 &&
               (error.code == QLatin1String("PGRST301") || error.code == QLatin1String("PGRST303"));
      case BackendError::Service::storage:
        // Recognized by its text alone, whatever the status.
        return error.description.contains(QLatin1String("jwt"), Qt::CaseInsensitive);
      case BackendError::Service::auth:
        return error.status == 403 && error.code == QLatin1String("bad_jwt");
    }
    return false;
  }();
  // A `user` call sent without a session carried the public key, so renewing would not help it,
  // even if someone has signed in since.
  const bool sentWithSession = call->identity != Identity::publicKey && session_ && call->tokenSent != anonKey_;
  if (!refusedForToken || !sentWithSession) return call->completion(answer);

  // Cleared before either way of sending again, so a second refusal reaches the completion instead
  // of looping.
  call->renews = false;
  // Two calls sent with token A may both be refused. The first renews to B; the second then finds
  // A no longer current and is sent again without a renewal of its own.
  if (call->tokenSent != session_->accessToken) return dispatch(call);  // renewed meanwhile
  refresh([this, call](const std::optional<BackendError>& error) {
    if (error) return call->completion(Reply{error->status, {}, error});
    dispatch(call);
  });
}

// ---------------------------------------------------------------- session

void BackendClient::refresh(RefreshWaiter waiter) {
  // Joining the list comes before the test: a size of 1 means no renewal is running and this
  // caller starts it, a larger one that it only waits.
  refreshWaiters_.append(std::move(waiter));
  if (refreshWaiters_.size() > 1) return;  // one renewal at a time; its outcome is everyone's

  const auto settle = [this](const std::optional<BackendError>& error) {
    // The list is emptied before the waiters run, so one that asks for another renewal starts a
    // new one instead of joining the one just settled.
    const QList<RefreshWaiter> waiters = std::exchange(refreshWaiters_, {});
    for (const RefreshWaiter& waiter : waiters) waiter(error);
  };
  if (!session_) return settle(BackendError{0, BackendError::noSessionCode, QStringLiteral("Aucune session ouverte")});

  auto call = std::make_shared<Call>();
  call->verb = "POST";
  call->path = QStringLiteral("/auth/v1/token");
  call->query = "grant_type=refresh_token";
  call->headers = {{"Content-Type", "application/json"}};
  call->body = compact(QJsonObject{{QStringLiteral("refresh_token"), session_->refreshToken}});
  call->service = BackendError::Service::auth;
  // Sent with the public key and without renewal, so that a refusal does not lead finish back into
  // refresh, where it would wait in the list that only this call settles.
  call->identity = Identity::publicKey;
  call->renews = false;
  call->completion = [this, settle, generation = sessionGeneration_](const Reply& reply) {
    // The generation has moved if the user signed out or in while the renewal was under way. The
    // answer then belongs to a past session and must not replace the current state.
    if (generation != sessionGeneration_)
      return settle(BackendError{0, QStringLiteral("session_ended"), QStringLiteral("La session a pris fin")});
    if (reply.error) {
      // Only the backend's refusal ends the session; a busy or unreachable
      // backend leaves it for the next try.
      const int status = reply.error->status;
      if (status == 400 || status == 401 || status == 403) {
        logLine(
            QStringLiteral("☁️ Session du backend refusée au renouvellement (HTTP %1), effacée.").arg(status));
        // Ended before the waiters are told, so they already find no session. A 429, a 503 or a
        // transport failure skips this and keeps it.
        endSession();
      }
      return settle(reply.error);
    }
    const auto renewed = BackendSession::fromAuthAnswer(reply.json().toObject(), nowUnixSeconds());
    // The old session stays in place here, and the error carries the answer's success status, so
    // waiters must test the error and not the status.
    if (!renewed)
      return settle(
          BackendError{reply.status, {}, QStringLiteral("Réponse inattendue du backend (session illisible)")});
    // Adopted before settling, because the waiting calls read the new token as they are sent. The
    // generation stays the same: a renewal continues the session.
    adoptSession(*renewed);
    settle(std::nullopt);
  };
  dispatch(call);
}

// Makes the session current, stores it, then tells the observers, who are thus called at each
// renewal as well as at sign-in.
void BackendClient::adoptSession(const BackendSession& session) {
  session_ = session;
  currentUserID_ = session.userID;
  // A failed store does not fail the sign-in. The exchange runs only on such a failure, so the
  // warning is logged once per client.
  if (store_ && store_->store(sessionService, sessionAccount, session.toStoredForm()) != SecureStore::Status::Ok &&
      !std::exchange(keyringMissingLogged_, true))
    logLine(
        QStringLiteral("⚠️ Trousseau indisponible : la session Cloud ne sera pas gardée après un redémarrage."));
  notifySessionObservers();
}

void BackendClient::endSession() {
  // Makes a renewal still under way drop its answer instead of bringing the session back.
  ++sessionGeneration_;
  session_.reset();
  currentUserID_.reset();
  if (store_) store_->remove(sessionService, sessionAccount);
  notifySessionObservers();
}

void BackendClient::notifySessionObservers() {
  // An observer may stop observing while it runs.
  const auto observers = sessionObservers_;
  // The loop runs over the copy, so an observer removed during this round is still called in it.
  for (const auto& observer : observers) observer();
}

// The observer is not called for the present state, only at later changes. The number returned
// identifies it and is not reused.
int BackendClient::observeSession(std::function<void()> observer) {
  const int id = nextObserverID_++;
  sessionObservers_.insert(id, std::move(observer));
  return id;
}

// Renews whatever time the session has left, or joins a renewal already running.
void BackendClient::renewSession(std::function<void(const std::optional<BackendError>&)> completion) {
  if (!session_) return completion(noSession());
  refresh(std::move(completion));
}

void BackendClient::currentSession(std::function<void(const std::optional<BackendError>&)> completion) {
  if (!session_) return completion(noSession());
  // Judged by the local clock alone: the completion runs at once and the backend is not asked
  // whether it still accepts the token.
  if (!needsRenewal()) return completion(std::nullopt);
  refresh(std::move(completion));
}

void BackendClient::sessionCall(QByteArray grant, const QJsonObject& body,
                                std::function<void(const std::optional<BackendError>&)> completion) {
  auto call = std::make_shared<Call>();
  call->verb = "POST";
  call->path = QStringLiteral("/auth/v1/token");
  call->query = "grant_type=" + grant;
  call->headers = {{"Content-Type", "application/json"}};
  call->body = compact(body);
  call->service = BackendError::Service::auth;
  call->identity = Identity::publicKey;
  call->renews = false;
  call->completion = [this, completion = std::move(completion)](const Reply& reply) {
    // A failed sign-in leaves any session already open as it was.
    if (reply.error) return completion(reply.error);
    const auto session = BackendSession::fromAuthAnswer(reply.json().toObject(), nowUnixSeconds());
    if (!session)
      return completion(
          BackendError{reply.status, {}, QStringLiteral("Réponse inattendue du backend (session illisible)")});
    // Raised before adopting, so a renewal of the previous session that answers later is dropped
    // and does not overwrite this one.
    ++sessionGeneration_;
    adoptSession(*session);
    completion(std::nullopt);
  };
  dispatch(call);
}

void BackendClient::signIn(const QString& email, const QString& password,
                           std::function<void(const std::optional<BackendError>&)> completion) {
  sessionCall("password", QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}},
              std::move(completion));
}

void BackendClient::signUp(const QString& email, const QString& password, const QJsonObject& userData,
                           Completion completion) {
  auto call = std::make_shared<Call>();
  call->verb = "POST";
  call->path = QStringLiteral("/auth/v1/signup");
  call->headers = {{"Content-Type", "application/json"}};
  call->body = compact(QJsonObject{
      {QStringLiteral("email"), email}, {QStringLiteral("password"), password}, {QStringLiteral("data"), userData}});
  call->service = BackendError::Service::auth;
  call->identity = Identity::publicKey;
  call->renews = false;
  call->completion = [this, completion = std::move(completion)](const Reply& reply) {
    if (reply.ok()) {
      // A sign-up that waits for the e-mail to be confirmed succeeds without a session. Nothing is
      // adopted then, and the caller gets the reply in both cases.
      if (const auto session = BackendSession::fromAuthAnswer(reply.json().toObject(), nowUnixSeconds())) {
        ++sessionGeneration_;
        adoptSession(*session);
      }
    }
    completion(reply);
  };
  dispatch(call);
}

void BackendClient::requestPasswordReset(const QString& email, Completion completion) {
  auto call = std::make_shared<Call>();
  call->verb = "POST";
  call->path = QStringLiteral("/auth/v1/recover");
  call->headers = {{"Content-Type", "application/json"}};
  call->body = compact(QJsonObject{{QStringLiteral("email"), email}});
  call->service = BackendError::Service::auth;
  call->identity = Identity::publicKey;
  call->renews = false;
  call->completion = std::move(completion);
  dispatch(call);
}

void BackendClient::signOut(std::function<void(const std::optional<BackendError>&)> completion) {
  // Nothing to end counts as success.
  if (!session_) return completion(std::nullopt);
  auto call = std::make_shared<Call>();
  call->verb = "POST";
  // The default scope would end the sessions of every booth of the account.
  call->path = QStringLiteral("/auth/v1/logout");
  call->query = "scope=local";
  call->service = BackendError::Service::auth;
  // The session ends on this machine whatever the backend answers, even when it cannot be reached;
  // the error is still passed on.
  call->completion = [this, completion = std::move(completion)](const Reply& reply) {
    endSession();
    completion(reply.error);
  };
  // The token sent names the session to end, hence start with the default identity, which may
  // renew first. If that renewal is refused, the session is ended there and again in the
  // completion, and observers hear of it twice.
  start(call);
}

// ---------------------------------------------------------------- tables

std::shared_ptr<BackendClient::Call> BackendClient::restCall(QByteArray verb, const QString& table, QByteArray query,
                                                             Completion completion) {
  // Leaves the Call at its defaults, the user's identity with one renewal, for the callers to
  // adjust. They append to the headers so that the content type stays.
  auto call = std::make_shared<Call>();
  call->verb = std::move(verb);
  call->path = QStringLiteral("/rest/v1/") + QString::fromLatin1(RestQuery::encode(table));
  call->query = std::move(query);
  call->headers = {{"Content-Type", "application/json"}};
  call->completion = std::move(completion);
  return call;
}

void BackendClient::select(const RestQuery& query, Completion completion) {
  auto call = restCall("GET", query.table(), query.encodedRead(), std::move(completion));
  // Asks PostgREST for one bare object instead of an array; it then answers an error unless
  // exactly one row matches.
  if (query.isSingle()) call->headers.append({QByteArray("Accept"), QByteArray("application/vnd.pgrst.object+json")});
  start(call);
}

void BackendClient::insert(const QString& table, const QJsonValue& rows, WriteOptions options, Completion completion) {
  auto call = restCall("POST", table, {}, std::move(completion));
  call->headers.append({"Prefer", returnPreference(options.returning)});
  call->body = compact(rows);
  call->identity = options.identity;
  start(call);
}

void BackendClient::upsert(const QString& table, const QJsonValue& rows, UpsertOptions options, Completion completion) {
  QByteArrayList query;
  // Without this PostgREST compares on the primary key.
  if (!options.onConflict.isEmpty()) query.append("on_conflict=" + RestQuery::encode(options.onConflict));
  if (!options.columns.isEmpty()) query.append("select=" + RestQuery::encode(options.columns));
  auto call = restCall("POST", table, query.join('&'), std::move(completion));
  if (options.single) call->headers.append({QByteArray("Accept"), QByteArray("application/vnd.pgrst.object+json")});
  const QByteArray resolution =
      options.ignoreDuplicates ? "resolution=ignore-duplicates" : "resolution=merge-duplicates";
  // Both wishes share one header, for example "resolution=merge-duplicates,return=minimal".
  // Merging overwrites the row already there, ignoring leaves it untouched.
  call->headers.append({"Prefer", resolution + ',' + returnPreference(options.returning)});
  call->body = compact(rows);
  call->identity = options.identity;
  start(call);
}

void BackendClient::update(const RestQuery& query, const QJsonObject& values, WriteOptions options,
                           Completion completion) {
  // The query gives only its table and filters here: the filters choose the rows, the body holds
  // the columns to set.
  auto call = restCall("PATCH", query.table(), query.encodedFilters(), std::move(completion));
  call->headers.append({"Prefer", returnPreference(options.returning)});
  call->body = compact(values);
  call->identity = options.identity;
  start(call);
}

void BackendClient::remove(const RestQuery& query, WriteOptions options, Completion completion) {
  auto call = restCall("DELETE", query.table(), query.encodedFilters(), std::move(completion));
  call->headers.append({"Prefer", returnPreference(options.returning)});
  call->identity = options.identity;
  start(call);
}

void BackendClient::rpc(const QString& name, Completion completion) {
  rpc(name, {}, Identity::user, std::move(completion));
}

void BackendClient::rpc(const QString& name, const QJsonObject& arguments, Identity identity, Completion completion) {
  auto call = restCall("POST", QStringLiteral("rpc/") + name, {}, std::move(completion));
  // restCall encodes "rpc/" and the name together as if they were a table; setting the path again
  // keeps that slash out of the encoding.
  call->path = QStringLiteral("/rest/v1/rpc/") + QString::fromLatin1(RestQuery::encode(name));
  call->body = compact(arguments);
  call->identity = identity;
  start(call);
}

void BackendClient::update(const QString& table, const QJsonObject& values, const QString& column,
                           const QString& value) {
  // Nobody waits for this write, so a failure is only logged. The table name is copied because the
  // reply comes after this method has returned.
  update(RestQuery(table).eq(column, value), values, {}, [table](const Reply& reply) {
    if (reply.error)
      logLine(QStringLiteral("☁️ Mise à jour de la table %1 refusée : %2").arg(table, reply.error->description));
  });
}

// ---------------------------------------------------------------- storage

std::shared_ptr<BackendClient::Call> BackendClient::storageCall(QByteArray verb, const QString& path,
                                                                Completion completion) {
  auto call = std::make_shared<Call>();
  call->verb = std::move(verb);
  // The path must arrive encoded, as dispatch does not encode it.
  call->path = QStringLiteral("/storage/v1/") + path;
  call->service = BackendError::Service::storage;
  call->completion = std::move(completion);
  return call;
}

namespace {

QList<std::pair<QByteArray, QByteArray>> uploadHeaders(const BackendClient::StorageUploadOptions& options) {
  const QString contentType =
      options.contentType.isEmpty() ? QStringLiteral("application/octet-stream") : options.contentType;
  // A bare number of seconds is expected, as "max-age=" is put before it; the default is one hour.
  const QString maxAge = options.cacheControl.isEmpty() ? QStringLiteral("3600") : options.cacheControl;
  return {{"Content-Type", contentType.toUtf8()},
          {"cache-control", "max-age=" + maxAge.toUtf8()},
          {"x-upsert", options.upsert ? "true" : "false"}};
}

}  // namespace

std::shared_ptr<BackendClient::Call> BackendClient::uploadCall(const QString& bucket, const QString& path,
                                                               const StorageUploadOptions& options,
                                                               Completion completion) {
  // The bucket becomes the first segment of the path, so both are encoded alike and the slashes
  // between folders stay.
  auto call =
      storageCall("POST", QStringLiteral("object/") + encodedObjectPath(bucket + u'/' + path), std::move(completion));
  call->headers = uploadHeaders(options);
  call->identity = options.identity;
  return call;
}

void BackendClient::uploadObject(const QString& bucket, const QString& path, const QByteArray& data,
                                 const StorageUploadOptions& options, Completion completion) {
  auto call = uploadCall(bucket, path, options, std::move(completion));
  call->body = data;
  start(call);
}

void BackendClient::uploadFile(const QString& bucket, const QString& path, const QString& filePath,
                               const StorageUploadOptions& options, Completion completion) {
  auto call = uploadCall(bucket, path, options, std::move(completion));
  // Only the path is kept, and dispatch opens the file when it sends. The file must therefore stay
  // in place until the completion, as a refused token makes it be read again.
  call->filePath = filePath;
  start(call);
}

void BackendClient::uploadToStorage(const QString& bucket, const QString& path, const QByteArray& data,
                                    const StorageUploadOptions& options,
                                    std::function<void(std::optional<QString> error)> completion) {
  uploadObject(bucket, path, data, options, [completion = std::move(completion)](const Reply& reply) {
    // An empty optional means success; on failure only the description is kept, without status or
    // code.
    completion(reply.error ? std::optional<QString>(reply.error->description) : std::nullopt);
  });
}

void BackendClient::downloadObject(const QString& bucket, const QString& path, Completion completion) {
  auto call =
      storageCall("GET", QStringLiteral("object/") + encodedObjectPath(bucket + u'/' + path), std::move(completion));
  // Stored media have a size limit of their own. The object is read whole into memory, so this
  // also bounds what one download may take.
  call->maxAnswer = maxObjectBytes;
  start(call);
}

void BackendClient::listObjects(const QString& bucket, const ListOptions& options, Completion completion) {
  auto call = storageCall("POST", QStringLiteral("object/list/") + encodedObjectPath(bucket), std::move(completion));
  call->headers = {{"Content-Type", "application/json"}};
  // The listing is paged by the caller: a limit of 100 with an offset of 200 asks for the third
  // hundred in the chosen order.
  call->body = compact(QJsonObject{
      {QStringLiteral("prefix"), options.prefix},
      {QStringLiteral("limit"), options.limit},
      {QStringLiteral("offset"), options.offset},
      {QStringLiteral("sortBy"),
       QJsonObject{{QStringLiteral("column"), options.sortColumn},
                   {QStringLiteral("order"), options.ascending ? QStringLiteral("asc") : QStringLiteral("desc")}}}});
  start(call);
}

void BackendClient::removeObjects(const QString& bucket, const QStringList& paths, Completion completion,
                                  Identity identity) {
  auto call = storageCall("DELETE", QStringLiteral("object/") + encodedObjectPath(bucket), std::move(completion));
  call->identity = identity;
  call->headers = {{"Content-Type", "application/json"}};
  // The paths travel in the JSON body, not in the address, so they are not percent-encoded and one
  // request can remove several objects.
  call->body = compact(QJsonObject{{QStringLiteral("prefixes"), QJsonArray::fromStringList(paths)}});
  start(call);
}

QUrl BackendClient::publicStorageURL(const QString& bucket, const QString& path) const {
  // Only composes the address and sends nothing, so a URL comes back even for an object that does
  // not exist.
  QUrl url = baseUrl_;
  url.setPath(baseUrl_.path() + QStringLiteral("/storage/v1/object/public/") + encodedObjectPath(bucket + u'/' + path),
              QUrl::TolerantMode);
  return url;
}

}  // namespace lumora
