/*
 * Writes answers as HTTP/1.1 bytes, looks up values in requests and answers, and checks the public
 * API key. A service builds a DevResponse, often through json(), and wire() later adds the status
 * line and length. gatewayKeyRefusal() gives a ready answer to send, or none when the request may
 * go on.
 */
#include "devbackend/DevHttp.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumora::dev {

namespace {

const char* reasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 204:
      return "No Content";
    case 206:
      return "Partial Content";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 406:
      return "Not Acceptable";
    case 409:
      return "Conflict";
    case 413:
      return "Payload Too Large";
    case 422:
      return "Unprocessable Entity";
    case 429:
      return "Too Many Requests";
    case 500:
      return "Internal Server Error";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    default:
      // A status not listed still gets a phrase, which keeps the status line complete.
      return "Status";
  }
}

}  // namespace

// The first of several items with the same name wins; a missing one gives a null string.
QString DevRequest::queryValue(const QString& key) const {
  for (const auto& [name, value] : query)
    if (name == key) return value;
  return {};
}

// Anything but an array goes through toObject(), so a number, string or null is written as `{}`.
DevResponse DevResponse::json(int status, const QJsonValue& value) {
  const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
  return DevResponse{
      status, {{"Content-Type", "application/json; charset=utf-8"}}, document.toJson(QJsonDocument::Compact)};
}

QByteArray DevResponse::header(const QByteArray& name) const {
  // Answer headers keep the case they were added with, unlike a request's lower-case names, so
  // case is ignored here.
  for (const auto& [key, value] : headers)
    if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
  return {};
}

QByteArray DevResponse::wire(bool headOnly) const {
  QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
  for (const auto& [name, value] : headers) out += name + ": " + value + "\r\n";
  // The length is added here, so `headers` should not hold one. A HEAD answer still states the
  // size of the body it leaves out.
  out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
  if (!headOnly) out += body;
  return out;
}

std::optional<DevResponse> gatewayKeyRefusal(const DevRequest& request, const QString& anonKey) {
  const auto refusal = [](const QString& message, const QString& hint) {
    return DevResponse::json(401, QJsonObject{{QStringLiteral("message"), message}, {QStringLiteral("hint"), hint}});
  };
  QByteArray key = request.header("apikey");
  // The query item counts only when the header is empty; a wrong header key is refused even if the
  // query holds the right one.
  if (key.isEmpty()) key = request.queryValue(QStringLiteral("apikey")).toUtf8();
  if (key.isEmpty())
    return refusal(QStringLiteral("No API key found in request"),
                   QStringLiteral("No `apikey` request header or url param was found."));
  if (key != anonKey.toUtf8())
    return refusal(QStringLiteral("Invalid API key"),
                   QStringLiteral("Double check your Supabase `anon` or `service_role` API key."));
  return std::nullopt;
}

}  // namespace lumora::dev
