#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumora {

// The signed-in account's session at the backend: the token pair and whose it is.
struct BackendSession {
  QString accessToken;
  QString refreshToken;
  qint64 expiresAt = 0;  // Unix seconds
  QString userID;
  QString email;

  bool operator==(const BackendSession&) const = default;

  // The session in an auth answer ({access_token, refresh_token, expires_at or
  // expires_in, user {id, email}}), none when a part is missing.
  static std::optional<BackendSession> fromAuthAnswer(const QJsonObject& answer, qint64 nowUnixSeconds);

  QByteArray toStoredForm() const;
  static std::optional<BackendSession> fromStoredForm(const QByteArray& stored);
};

}  // namespace lumora
