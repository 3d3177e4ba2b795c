/*
 * Turns a template element into JSON and back. Encoding visits the variant, and the held
 * alternative picks the overload that writes its case key and payload. Decoding first settles
 * which case key is present, then reads the payload under a context extended by that key, so that
 * a failure carries the path to the field. Both directions share the four key constants and must
 * agree on them.
 */
#include "settings/ElementType.h"

namespace lumora {

namespace {

const QString photoKey = QStringLiteral("photo");
const QString imageKey = QStringLiteral("image");
const QString backgroundKey = QStringLiteral("background");
const QString qrCodeKey = QStringLiteral("qrCode");

// std::visit needs an overload for each alternative, so a new one fails to compile here until it
// is encoded; the key list and branches in decode give no such warning.
struct PayloadEncoder {
  const CodingContext& context;

  QJsonObject operator()(const ElementType::Photo& photo) const {
    return {{photoKey, QJsonObject{{QStringLiteral("index"), photo.index}}}};
  }
  QJsonObject operator()(const ElementType::Image& image) const {
    return {{imageKey, QJsonObject{{QStringLiteral("path"), image.path}}}};
  }
  QJsonObject operator()(const ElementType::Background& background) const {
    QJsonObject payload;
    encodeField(payload, "colorHex", background.colorHex, context.key(backgroundKey));
    encodeField(payload, "imagePath", background.imagePath, context.key(backgroundKey));
    return {{backgroundKey, payload}};
  }
  QJsonObject operator()(const ElementType::QrCode&) const { return {{qrCodeKey, QJsonObject{}}}; }
};

}  // namespace

QJsonValue JsonCoding<ElementType>::encode(const ElementType& value, const CodingContext& context) {
  return std::visit(PayloadEncoder{context}, value.content);
}

ElementType JsonCoding<ElementType>::decode(const QJsonValue& value, const CodingContext& context) {
  const QJsonObject object = requireObject(value, context);
  QString caseKey;
  int caseKeys = 0;
  // Counts known case names and ignores other keys: {"photo":{"index":2},"x":1} gives 1 and is
  // accepted, while {} gives 0 and {"photo":{},"image":{}} gives 2.
  for (const QString& key : {photoKey, imageKey, backgroundKey, qrCodeKey}) {
    if (object.contains(key)) {
      caseKey = key;
      ++caseKeys;
    }
  }
  if (caseKeys != 1)
    context.fail(DecodeErrorKind::TypeMismatch, QStringLiteral("Invalid number of keys found, expected one."));

  const CodingContext payloadContext = context.key(caseKey);
  const QJsonObject payload = requireObject(object.value(caseKey), payloadContext);
  if (caseKey == photoKey) {
    ElementType::Photo photo;
    decodeField(payload, "index", photo.index, payloadContext);
    return {photo};
  }
  if (caseKey == imageKey) {
    ElementType::Image image;
    decodeField(payload, "path", image.path, payloadContext);
    return {image};
  }
  if (caseKey == backgroundKey) {
    ElementType::Background background;
    decodeField(payload, "colorHex", background.colorHex, payloadContext);
    decodeField(payload, "imagePath", background.imagePath, payloadContext);
    return {background};
  }
  // The remaining case is qrCode. Its value had to be an object, but members inside it are not
  // read.
  return ElementType::qrCode();
}

}  // namespace lumora
