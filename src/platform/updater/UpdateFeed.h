#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

#include <functional>

namespace lumora {

// Reads the published update feed, a JSON object {"version": "1.4.0",
// "notes": "..."}, and says whether it names a newer version. It only tells:
// nothing is downloaded or run.
class UpdateFeed : public QObject {
  Q_OBJECT

 public:
  struct Result {
    enum class Status { upToDate, available, failed };
    Status status = Status::failed;
    QString latestVersion;
    QString notes;
    QString error;
  };

  UpdateFeed(QNetworkAccessManager& network, QUrl feedUrl, QObject* parent = nullptr);

  void check(const QString& currentVersion, std::function<void(const Result&)> done);

  // Dotted numeric versions compared part by part ("1.10" is after "1.9");
  // negative, zero or positive as `a` is before, equal to or after `b`.
  static int compareVersions(const QString& a, const QString& b);

 private:
  QNetworkAccessManager& network_;
  QUrl feedUrl_;
};

}  // namespace lumora
