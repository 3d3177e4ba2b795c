#pragma once

#include "core/Scheduler.h"
#include "platform/updater/UpdateFeed.h"

#include <QObject>

#include <memory>

namespace lumora {

// The booth's link to its update feed: the version label the admin panel
// shows, automatic checks once a day from first use, and a check on request.
// A newer version is announced to the operator; installing it stays theirs.
class AppUpdater : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString versionLabel READ versionLabel CONSTANT)
  Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
  Q_PROPERTY(bool updateAvailable READ updateAvailable NOTIFY statusChanged)

 public:
  // `feed` may be null when no feed is configured.
  AppUpdater(QString version, QString build, std::unique_ptr<UpdateFeed> feed, Scheduler& scheduler,
             QObject* parent = nullptr);

  // The feed from LUMORA_UPDATE_FEED, or the "updateFeedURL" setting.
  static AppUpdater& shared();

  // "<version> (<build>)", with "?" for a part the build did not provide.
  QString versionLabel() const;
  QString statusText() const { return statusText_; }
  bool updateAvailable() const { return updateAvailable_; }

  Q_INVOKABLE void checkForUpdates();

 signals:
  void statusChanged();

 private:
  void setStatus(const QString& text, bool available);

  QString version_;
  QString build_;
  std::unique_ptr<UpdateFeed> feed_;
  QString statusText_;
  bool updateAvailable_ = false;
};

}  // namespace lumora
