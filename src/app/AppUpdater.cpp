/*
 * Checks an update feed and turns each answer into a status text and an "update available" flag
 * for the interface. With a feed, the constructor checks at once and then every 24 hours through
 * the scheduler; without one, the status says so and no check is scheduled. Results come back
 * through a callback into setStatus, the one place that signals a change.
 */
#include "app/AppUpdater.h"

#include "core/Localization.h"
#include "core/Log.h"
#include "core/SharedInstances.h"
#include "core/UserDefaults.h"

namespace lumora {

namespace {
using namespace std::chrono_literals;
constexpr auto checkInterval = 24h;
}  // namespace

AppUpdater::AppUpdater(QString version, QString build, std::unique_ptr<UpdateFeed> feed, Scheduler& scheduler,
                       QObject* parent)
    : QObject(parent), version_(std::move(version)), build_(std::move(build)), feed_(std::move(feed)) {
  if (!feed_) {
    statusText_ = Lumora::tr("Aucun flux de mises à jour configuré");
    return;
  }
  checkForUpdates();
  scheduler.every(std::chrono::duration_cast<Scheduler::Duration>(checkInterval), [this] { checkForUpdates(); });
}

AppUpdater& AppUpdater::shared() {
  static QNetworkAccessManager& network = SharedInstances::keep(std::make_unique<QNetworkAccessManager>());
  // The lambda's return value is built directly in the static, without a move. The constructor has
  // already handed `this` to the feed's callback and the scheduler, so the object must stay at
  // that address.
  static AppUpdater updater([] {
    QString url = qEnvironmentVariable("LUMORA_UPDATE_FEED");
    if (url.isEmpty()) url = UserDefaults::shared().string(QStringLiteral("updateFeedURL"));
    return AppUpdater(QStringLiteral(LUMORA_VERSION), QStringLiteral(LUMORA_BUILD),
                      url.isEmpty() ? nullptr : std::make_unique<UpdateFeed>(network, QUrl(url)), Scheduler::shared());
  }());
  return updater;
}

QString AppUpdater::versionLabel() const {
  const QString version = version_.isEmpty() ? QStringLiteral("?") : version_;
  const QString build = build_.isEmpty() ? QStringLiteral("?") : build_;
  return version + QStringLiteral(" (") + build + u')';
}

void AppUpdater::checkForUpdates() {
  if (!feed_) return;
  // The flag keeps its value while the check runs, so an update already announced does not vanish
  // and come back each day.
  setStatus(Lumora::tr("Recherche de mises à jour…"), updateAvailable_);
  feed_->check(version_, [this](const UpdateFeed::Result& result) {
    switch (result.status) {
      case UpdateFeed::Result::Status::available:
        logLine(QStringLiteral("⬆️ Nouvelle version disponible : %1").arg(result.latestVersion));
        setStatus(Lumora::tr("Nouvelle version disponible : %1").arg(result.latestVersion), true);
        break;
      case UpdateFeed::Result::Status::upToDate:
        setStatus(Lumora::tr("Lumora est à jour"), false);
        break;
      case UpdateFeed::Result::Status::failed:
        logLine(QStringLiteral("⚠️ Vérification des mises à jour impossible : %1").arg(result.error));
        // A failed check proves nothing about versions: an update found earlier stays announced,
        // and only an upToDate answer clears it.
        setStatus(Lumora::tr("Vérification impossible"), updateAvailable_);
        break;
    }
  });
}

void AppUpdater::setStatus(const QString& text, bool available) {
  // Both properties share one signal, so it is skipped only when neither changed; both fields are
  // set before it is emitted, so listeners read a matching pair.
  if (text == statusText_ && available == updateAvailable_) return;
  statusText_ = text;
  updateAvailable_ = available;
  emit statusChanged();
}

}  // namespace lumora

#include "moc_AppUpdater.cpp"
