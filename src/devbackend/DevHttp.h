#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumora::dev {

// One request as the services read it: decoded path segments and query.
struct DevRequest {
  QByteArray method;
  QStringList segments;                      // the path's segments, each percent-decoded
  QStringList encodedSegments;               // as sent, empty ones kept, the leading one left out
  QList<std::pair<QString, QString>> query;  // decoded, "+" read as a space
  QHash<QByteArray, QByteArray> headers;     // names in lower case, repeated headers joined by ","
  QByteArray body;
  QString peerAddress;  // the caller's address, as text

  QString path() const { return u'/' + segments.join(u'/'); }
  QString queryValue(const QString& key) const;
  QByteArray header(const QByteArray& name) const { return headers.value(name); }
};

struct DevResponse {
  int status = 200;
  QList<std::pair<QByteArray, QByteArray>> headers;
  QByteArray body;

  static DevResponse json(int status, const QJsonValue& value);
  static DevResponse empty(int status) { return DevResponse{status, {}, {}}; }
  QByteArray header(const QByteArray& name) const;
  // The whole answer as written on the wire; a HEAD answer has no body.
  QByteArray wire(bool headOnly) const;
};

// The API gateway's key rule: the public key in the apikey header or query
// item. The gateway's 401 answer when it is missing or wrong, else none.
std::optional<DevResponse> gatewayKeyRefusal(const DevRequest& request, const QString& anonKey);

}  // namespace lumora::dev
