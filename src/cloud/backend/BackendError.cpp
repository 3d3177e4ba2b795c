/*
 * Turns a failed HTTP answer, or a failure with no answer, into one BackendError. Each service
 * spells its errors differently, so the service picks which JSON keys are read, and whatever the
 * body holds, the description is never empty.
 */
#include "cloud/backend/BackendError.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace lumora {

namespace {

// The order of the keys is their rank. A key holding a number or an empty text is passed over, so
// an auth answer with a numeric "code" and no other key leaves the code empty.
QString firstText(const QJsonObject& object, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isString() && !value.toString().isEmpty()) return value.toString();
  }
  return {};
}

}  // namespace

BackendError BackendError::fromAnswer(Service service, int status, const QByteArray& body) {
  BackendError error{status, {}, {}};
  const QJsonDocument document = QJsonDocument::fromJson(body);
  if (document.isObject()) {
    const QJsonObject object = document.object();
    switch (service) {
      case Service::auth:
        error.description = firstText(object, {"msg", "message", "error_description", "error"});
        error.code = firstText(object, {"error_code", "code", "error"});
        break;
      case Service::rest:
        error.description = firstText(object, {"message"});
        error.code = firstText(object, {"code"});
        break;
      case Service::storage:
        error.description = firstText(object, {"message"});
        // Storage names the status it means as text, which may differ from the answer's.
        error.code = firstText(object, {"statusCode", "error"});
        break;
    }
  }
  // Reached for a body that is not a JSON object too, such as a gateway's HTML page; the code is
  // then empty.
  if (error.description.isEmpty())
    error.description = QStringLiteral("Réponse inattendue du backend (HTTP %1)").arg(status);
  return error;
}

BackendError BackendError::transport(const QString& description) {
  return BackendError{0, {}, description};
}

}  // namespace lumora
