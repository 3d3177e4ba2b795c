/*
 * Sends JSON requests to a running backend over HTTP and turns each outcome into a printed line
 * and an exit status. Both commands build a row and pass it through post(), which waits for the
 * answer, and then report(). Sending a command takes two requests, since the token and user id
 * from the sign-in go into the second; inserting a lead takes one, with the public key.
 */
#include "devbackend/program/DevBackendPeer.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

namespace lumora::dev {

// The streams are kept as references, so they must outlive this object.
DevBackendPeer::DevBackendPeer(QUrl base, QByteArray anonKey, QTextStream& out, QTextStream& err)
    : base_(std::move(base)), anonKey_(std::move(anonKey)), out_(out), err_(err) {}

// Blocks until the reply is finished by running a local event loop, so a QCoreApplication must
// exist. A status of 0 means no HTTP answer came, for example a refused connection; only then is
// the error text filled.
DevBackendPeer::Answer DevBackendPeer::post(const QString& pathAndQuery, const QByteArray& body,
                                            const QList<std::pair<QByteArray, QByteArray>>& headers) {
  QNetworkRequest request(QUrl(base_.toString() + pathAndQuery));
  request.setRawHeader("apikey", anonKey_);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
  // A redirect is handed back as its 3xx status instead of being followed, and report() counts it
  // as a failure.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setTransferTimeout(30000);
  for (const auto& [name, value] : headers) request.setRawHeader(name, value);
  QNetworkReply* reply = network_.post(request, body);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
  Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(), {}};
  if (answer.status == 0) answer.error = reply->errorString();
  reply->deleteLater();
  return answer;
}

int DevBackendPeer::report(const Answer& answer, const QString& what) {
  // Integer division keeps the class of the status: 201 / 100 = 2 is success, while 401 gives 4
  // and 0 gives 0, both failures.
  if (answer.status / 100 == 2) {
    out_ << what << ' ' << QString::fromUtf8(answer.body) << Qt::endl;
    return 0;
  }
  err_ << what << " failed: "
       << (answer.status == 0 ? answer.error : QString::number(answer.status) + u' ' + QString::fromUtf8(answer.body))
       << Qt::endl;
  return 1;
}

int DevBackendPeer::sendCommand(const QString& email, const QString& password, const QString& name,
                                const QJsonValue& payload, const QString& device) {
  const Answer session =
      post(QStringLiteral("/auth/v1/token?grant_type=password"),
           QJsonDocument(QJsonObject{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}})
               .toJson(QJsonDocument::Compact),
           {});
  if (session.status != 200) return report(session, QStringLiteral("sign-in"));
  const QJsonObject signedIn = QJsonDocument::fromJson(session.body).object();
  const QByteArray token = signedIn.value(QLatin1String("access_token")).toString().toUtf8();
  const QString userID =
      signedIn.value(QLatin1String("user")).toObject().value(QLatin1String("id")).toString().toLower();

  QJsonObject row{{QStringLiteral("user_id"), userID},
                  {QStringLiteral("command"), name},
                  {QStringLiteral("payload"), payload},
                  {QStringLiteral("status"), QStringLiteral("pending")}};
  // Without a device the column is left out of the row entirely, rather than sent as an empty
  // text.
  if (!device.isEmpty()) row.insert(QStringLiteral("device_id"), device);
  return report(post(QStringLiteral("/rest/v1/booth_commands"), QJsonDocument(row).toJson(QJsonDocument::Compact),
                     {{"Authorization", "Bearer " + token}, {"Prefer", "return=representation"}}),
                QStringLiteral("command"));
}

int DevBackendPeer::insertLead(const QString& sessionID, const QString& eventID) {
  return report(
      // The public key reads back only what it may read of a lead, as the hosted schema has it.
      post(QStringLiteral("/rest/v1/leads?select=id,session_id"),
           QJsonDocument(QJsonObject{{QStringLiteral("session_id"), sessionID}, {QStringLiteral("event_id"), eventID}})
               .toJson(QJsonDocument::Compact),
           {{"Authorization", "Bearer " + anonKey_}, {"Prefer", "return=representation"}}),
      QStringLiteral("lead"));
}

}  // namespace lumora::dev
