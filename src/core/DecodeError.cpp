/*
 * Builds the readable texts for coding errors: both exceptions join their path and description
 * once, in the constructor, into the string that what() later returns.
 */
#include "core/DecodeError.h"

namespace lumora {

QString decodeErrorKindName(DecodeErrorKind kind) {
  switch (kind) {
    case DecodeErrorKind::KeyNotFound: return QStringLiteral("keyNotFound");
    case DecodeErrorKind::ValueNotFound: return QStringLiteral("valueNotFound");
    case DecodeErrorKind::TypeMismatch: return QStringLiteral("typeMismatch");
    case DecodeErrorKind::DataCorrupted: return QStringLiteral("dataCorrupted");
  }
  return {};
}

QString codingPathText(const QStringList& path) {
  QString text;
  for (const QString& component : path) {
    // An index component attaches without a dot: "designs", "[0]", "type" give "designs[0].type".
    if (!text.isEmpty() && !component.startsWith(u'[')) text += u'.';
    text += component;
  }
  return text;
}

DecodeError::DecodeError(DecodeErrorKind kind, QStringList path, QString description)
    : kind_(kind), path_(std::move(path)), description_(std::move(description)) {
  // Composed here because what() is noexcept and returns a pointer into this string; pathText()
  // needs path_ already set.
  what_ = (decodeErrorKindName(kind_) + u' ' + pathText() + QStringLiteral(": ") + description_).toStdString();
}

EncodeError::EncodeError(QStringList path, QString description)
    : path_(std::move(path)), description_(std::move(description)) {
  what_ = (pathText() + QStringLiteral(": ") + description_).toStdString();
}

}  // namespace lumora
