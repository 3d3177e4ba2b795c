#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QNetworkAccessManager>
#include <QTextStream>
#include <QUrl>

namespace lumora::dev {

// The operator's peers of a running development backend, through its public
// interfaces only: the dashboard signs in and inserts a command row; the web
// lead form inserts a lead with the public key.
class DevBackendPeer {
 public:
  DevBackendPeer(QUrl base, QByteArray anonKey, QTextStream& out, QTextStream& err);

  // Signs in and inserts a "pending" booth_commands row; returns the exit status.
  int sendCommand(const QString& email, const QString& password, const QString& name, const QJsonValue& payload,
                  const QString& device);
  // Inserts a leads row for `sessionID`; returns the exit status.
  // The lead of the booth's session, for the event the booth runs (a lead for no event is refused).
  int insertLead(const QString& sessionID, const QString& eventID);

 private:
  struct Answer {
    int status = 0;
    QByteArray body;
    QString error;
  };
  Answer post(const QString& pathAndQuery, const QByteArray& body,
              const QList<std::pair<QByteArray, QByteArray>>& headers);
  int report(const Answer& answer, const QString& what);

  QUrl base_;
  QByteArray anonKey_;
  QTextStream& out_;
  QTextStream& err_;
  QNetworkAccessManager network_;
};

}  // namespace lumora::dev
