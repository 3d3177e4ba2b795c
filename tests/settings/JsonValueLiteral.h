#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace lumora {

// A JSON value written in a test, whatever its kind (a bare number or string too).
inline QJsonValue parseJsonValue(const char* json) {
  return QJsonDocument::fromJson(QByteArray("[") + json + "]").array().at(0);
}

}  // namespace lumora
