/*
 * Fetches a JSON document over HTTP and weighs the version it names against the caller's, handing
 * a Result to a callback. check() returns at once and the outcome arrives later through the event
 * loop. Each request keeps what it needs in its own lambda, so checks may overlap. The object is
 * the context of that connection: if it is destroyed first, `done` is not called.
 */
#include "platform/updater/UpdateFeed.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

#include <algorithm>

namespace lumora {

UpdateFeed::UpdateFeed(QNetworkAccessManager& network, QUrl feedUrl, QObject* parent)
    : QObject(parent), network_(network), feedUrl_(std::move(feedUrl)) {}

void UpdateFeed::check(const QString& currentVersion, std::function<void(const Result&)> done) {
  QNetworkRequest request(feedUrl_);
  request.setTransferTimeout(15000);
  QNetworkReply* reply = network_.get(request);
  connect(reply, &QNetworkReply::finished, this, [reply, currentVersion, done = std::move(done)] {
    reply->deleteLater();
    Result result;
    if (reply->error() != QNetworkReply::NoError) {
      // The error text would repeat the address; the code and status say enough.
      result.error = QStringLiteral("erreur réseau %1, statut HTTP %2")
                         .arg(static_cast<int>(reply->error()))
                         .arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
      done(result);
      return;
    }
    // A body that is not a JSON object reads as an empty one, so it ends in the missing-version
    // branch with the status still failed.
    const QJsonObject feed = QJsonDocument::fromJson(reply->readAll()).object();
    result.latestVersion = feed.value(QStringLiteral("version")).toString();
    result.notes = feed.value(QStringLiteral("notes")).toString();
    if (result.latestVersion.isEmpty()) {
      result.error = QStringLiteral("flux sans version");
    } else {
      result.status = compareVersions(result.latestVersion, currentVersion) > 0 ? Result::Status::available
                                                                                : Result::Status::upToDate;
    }
    done(result);
  });
}

int UpdateFeed::compareVersions(const QString& a, const QString& b) {
  const QStringList left = a.split(u'.');
  const QStringList right = b.split(u'.');
  for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
    // A missing part counts as 0, so "1.4" equals "1.4.0". So does a part that is not a whole
    // number: "1.4.2-beta" compares as 1.4.0.
    const int l = left.value(i).toInt();
    const int r = right.value(i).toInt();
    if (l != r) return l < r ? -1 : 1;
  }
  return 0;
}

}  // namespace lumora

#include "moc_UpdateFeed.cpp"
