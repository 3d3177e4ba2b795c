/*
 * Signs JSON claims into three-part tokens and checks such tokens again. Both directions use
 * signature() over the encoded header and payload joined by a dot, so the check runs on the text
 * as received and not on JSON written anew. verify() reads the claims only after the signature
 * matches.
 */
#include "devbackend/DevJwt.h"

#include <QJsonDocument>
#include <QMessageAuthenticationCode>

namespace lumora::dev {

namespace {

constexpr auto base64url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray signature(const QByteArray& signedPart, const QByteArray& secret) {
  // The 32-byte digest becomes 43 characters, as the padding is left out.
  return QMessageAuthenticationCode::hash(signedPart, secret, QCryptographicHash::Sha256).toBase64(base64url);
}

}  // namespace

QByteArray DevJwt::sign(const QJsonObject& claims, const QByteArray& secret) {
  const QByteArray header = QJsonDocument(QJsonObject{{QStringLiteral("alg"), QStringLiteral("HS256")},
                                                      {QStringLiteral("typ"), QStringLiteral("JWT")}})
                                .toJson(QJsonDocument::Compact)
                                .toBase64(base64url);
  const QByteArray payload = QJsonDocument(claims).toJson(QJsonDocument::Compact).toBase64(base64url);
  const QByteArray signedPart = header + '.' + payload;
  return signedPart + '.' + signature(signedPart, secret);
}

DevJwt::Verified DevJwt::verify(const QByteArray& token, const QByteArray& secret, qint64 nowSeconds) {
  const QList<QByteArray> parts = token.split('.');
  // A default Verified is invalid and has no claims, so each early return refuses the token.
  if (parts.size() != 3) return {};
  const QByteArray signedPart = parts[0] + '.' + parts[1];
  const QByteArray expected = signature(signedPart, secret);
  // Compare in constant time: the signature is the secret's witness.
  if (expected.size() != parts[2].size()) return {};
  char difference = 0;
  // Collects differing bits over the whole length, so the loop does not stop at the first
  // mismatch.
  for (qsizetype i = 0; i < expected.size(); ++i) difference |= expected[i] ^ parts[2][i];
  if (difference != 0) return {};

  const QJsonObject header =
      QJsonDocument::fromJson(QByteArray::fromBase64(parts[0], QByteArray::Base64UrlEncoding)).object();
  if (header.value(QLatin1String("alg")).toString() != QLatin1String("HS256")) return {};
  const QJsonObject claims =
      QJsonDocument::fromJson(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding)).object();
  // A token without a numeric "exp" is invalid even when its signature matches.
  if (!claims.value(QLatin1String("exp")).isDouble()) return {};
  // Expired tokens keep their claims, because the realtime service reads "sub" and "exp" from
  // them. With "exp" equal to now, the token has already expired.
  if (claims.value(QLatin1String("exp")).toInteger() <= nowSeconds) return {Check::expired, claims};
  return {Check::valid, claims};
}

}  // namespace lumora::dev
