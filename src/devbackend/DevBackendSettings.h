#pragma once

#include <QByteArray>
#include <QString>

namespace lumora::dev {

// How the development backend behaves where the hosted one is configured.
struct DevBackendSettings {
  QString anonKey = QStringLiteral("lumora-local-development-key");
  QByteArray jwtSecret = QByteArrayLiteral("lumora-development-backend-jwt-secret");
  qint64 accessTokenLifetimeSeconds = 3600;
  // PBKDF2 rounds of a new password digest: few in tests, many in the program.
  int passwordIterations = 1000;
  // How long a spent refresh token still answers with the session's current pair.
  qint64 refreshReuseWindowSeconds = 10;
  // Sign-up answers a bare user until the address is confirmed, and sign-in
  // before that is refused.
  bool confirmEmail = false;
  // Every request and realtime frame is kept for a test to read; a server
  // that runs for long keeps none (they hold bearer tokens, and grow).
  bool recordRequests = true;
  // Answers auth errors in the dated form a request's X-Supabase-Api-Version
  // asks for; false plays a service that predates it and keeps the old forms.
  bool knowsApiVersions = true;
};

// Who a request comes from, as its bearer token says.
struct DevCaller {
  enum class Token { anonymous, valid, expired, invalid };
  Token token = Token::anonymous;
  QString userID;
  QString sessionID;

  bool isUser() const { return token == Token::valid; }
};

}  // namespace lumora::dev
