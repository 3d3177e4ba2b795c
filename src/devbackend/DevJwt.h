#pragma once

#include <QByteArray>
#include <QJsonObject>

namespace lumora::dev {

// HS256 JSON Web Tokens, as the hosted backend signs its access tokens.
class DevJwt {
 public:
  enum class Check { valid, expired, invalid };
  struct Verified {
    Check check = Check::invalid;
    QJsonObject claims;
  };

  static QByteArray sign(const QJsonObject& claims, const QByteArray& secret);
  // Expired when its "exp" (Unix seconds) is not after `nowSeconds`.
  static Verified verify(const QByteArray& token, const QByteArray& secret, qint64 nowSeconds);
};

}  // namespace lumora::dev
