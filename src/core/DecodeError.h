#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <string>

namespace lumora {

enum class DecodeErrorKind { KeyNotFound, ValueNotFound, TypeMismatch, DataCorrupted };

QString decodeErrorKindName(DecodeErrorKind kind);

// Joins path components into "designs[0].elements[2].type".
QString codingPathText(const QStringList& path);

// A value in stored JSON that does not fit its declared type. `path` leads from
// the top-level value down to the failing one (a missing key is its last component).
class DecodeError : public std::exception {
 public:
  DecodeError(DecodeErrorKind kind, QStringList path, QString description);

  DecodeErrorKind kind() const { return kind_; }
  const QStringList& path() const { return path_; }
  QString pathText() const { return codingPathText(path_); }
  const QString& description() const { return description_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  DecodeErrorKind kind_;
  QStringList path_;
  QString description_;
  std::string what_;
};

// A value that has no JSON form (a non-finite number).
class EncodeError : public std::exception {
 public:
  EncodeError(QStringList path, QString description);

  const QStringList& path() const { return path_; }
  QString pathText() const { return codingPathText(path_); }
  const QString& description() const { return description_; }
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  QStringList path_;
  QString description_;
  std::string what_;
};

}  // namespace lumora
