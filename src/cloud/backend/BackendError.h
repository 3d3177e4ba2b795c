#pragma once

#include <QByteArray>
#include <QString>

namespace lumora {

// A failed backend call: the HTTP status (0 when no answer came), the
// service's error code when it gave one, and the text shown or logged.
struct BackendError {
  enum class Service { auth, rest, storage };
  // The code of a transport error in which the connection broke while the
  // request's body was still being sent (a gateway refusing a body may do so).
  static inline const QString connectionCut = QStringLiteral("connection_cut");
  // The code of a call for the account that was not sent: no session was open.
  static inline const QString noSessionCode = QStringLiteral("no_session");

  int status = 0;
  QString code;
  QString description;

  // The error an answer of `status` with `body` stands for, read the way
  // `service` writes its errors: auth in "msg", "message", "error_description"
  // or "error"; tables and storage in "message".
  static BackendError fromAnswer(Service service, int status, const QByteArray& body);
  // An answer that never came whole, in the network library's words.
  static BackendError transport(const QString& description);

  bool isTransport() const { return status == 0; }
  bool operator==(const BackendError&) const = default;
};

}  // namespace lumora
