#pragma once

#include "core/JsonCoding.h"

#include <variant>

namespace lumora {

// The kind of a template element with its payload.
struct ElementType {
  struct Photo {
    qint64 index;  // shot number, counted from 1
    bool operator==(const Photo&) const = default;
  };
  struct Image {
    QString path;  // absolute path; the file is referred to, not copied
    bool operator==(const Image&) const = default;
  };
  struct Background {
    QString colorHex;
    std::optional<QString> imagePath;
    bool operator==(const Background&) const = default;
  };
  struct QrCode {
    bool operator==(const QrCode&) const = default;
  };

  std::variant<Photo, Image, Background, QrCode> content;

  static ElementType photo(qint64 index) { return {Photo{index}}; }
  static ElementType image(const QString& path) { return {Image{path}}; }
  static ElementType background(const QString& colorHex, std::optional<QString> imagePath = std::nullopt) {
    return {Background{colorHex, std::move(imagePath)}};
  }
  static ElementType qrCode() { return {QrCode{}}; }

  bool isPhoto() const { return std::holds_alternative<Photo>(content); }

  bool operator==(const ElementType&) const = default;
};

// Stored as an object with exactly one key, the case name, whose value holds the payload:
// {"photo":{"index":2}}, {"image":{"path":...}}, {"background":{"colorHex":...}}, {"qrCode":{}}.
template <>
struct JsonCoding<ElementType> {
  static QJsonValue encode(const ElementType& value, const CodingContext& context);
  static ElementType decode(const QJsonValue& value, const CodingContext& context);
};

}  // namespace lumora
