/*
 * Builds a session from either of two JSON shapes, the backend's auth answer or the flat form kept
 * between launches, and writes that flat form. Both readers refuse a session lacking a token or a
 * user id, while an empty e-mail passes.
 */
#include "cloud/backend/BackendSession.h"

#include <QJsonDocument>

namespace lumora {

std::optional<BackendSession> BackendSession::fromAuthAnswer(const QJsonObject& answer, qint64 nowUnixSeconds) {
  const QJsonObject user = answer.value(QLatin1String("user")).toObject();
  BackendSession session{answer.value(QLatin1String("access_token")).toString(),
                         answer.value(QLatin1String("refresh_token")).toString(),
                         answer.value(QLatin1String("expires_at")).toInteger(),
                         user.value(QLatin1String("id")).toString(), user.value(QLatin1String("email")).toString()};
  // A missing expires_at reads as 0, and the expiry is then counted from the caller's clock:
  // expires_in 3600 at time 1000 gives 4600. When neither is positive the answer is refused below.
  if (session.expiresAt <= 0) {
    const qint64 lifetime = answer.value(QLatin1String("expires_in")).toInteger();
    if (lifetime > 0) session.expiresAt = nowUnixSeconds + lifetime;
  }
  if (session.accessToken.isEmpty() || session.refreshToken.isEmpty() || session.userID.isEmpty() ||
      session.expiresAt <= 0)
    return std::nullopt;
  return session;
}

// The keys must stay those fromStoredForm reads, or sessions already stored no longer load.
QByteArray BackendSession::toStoredForm() const {
  return QJsonDocument(QJsonObject{{QStringLiteral("access_token"), accessToken},
                                   {QStringLiteral("refresh_token"), refreshToken},
                                   {QStringLiteral("expires_at"), expiresAt},
                                   {QStringLiteral("user_id"), userID},
                                   {QStringLiteral("email"), email}})
      .toJson(QJsonDocument::Compact);
}

// Unreadable bytes parse to an empty object and so end as no session. Unlike an auth answer, a
// missing expiry is accepted and stays 0.
std::optional<BackendSession> BackendSession::fromStoredForm(const QByteArray& stored) {
  const QJsonObject object = QJsonDocument::fromJson(stored).object();
  BackendSession session{object.value(QLatin1String("access_token")).toString(),
                         object.value(QLatin1String("refresh_token")).toString(),
                         object.value(QLatin1String("expires_at")).toInteger(),
                         object.value(QLatin1String("user_id")).toString(),
                         object.value(QLatin1String("email")).toString()};
  if (session.accessToken.isEmpty() || session.refreshToken.isEmpty() || session.userID.isEmpty()) return std::nullopt;
  return session;
}

}  // namespace lumora
