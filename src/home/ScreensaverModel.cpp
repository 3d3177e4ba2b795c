/*
 * Decides what the screensaver shows and when it changes. Most getters compute their answer from
 * the active event's config on each call, so the model keeps only the media list, the slide index,
 * the branding flag and its timer ids. `appear` resets these and starts the slideshow and branding
 * timers; `disappear` stops them. Both also post the camera's sleep and wake notifications when
 * the event asks for it.
 */
#include "home/ScreensaverModel.h"

#include <QFileInfo>
#include <QPointer>

#include <chrono>

namespace lumora {

namespace {
using namespace std::chrono_literals;

// 2.5 becomes 2500 ms; 0.05, 0 and negative values become 100 ms.
Scheduler::Duration seconds(double value) {
  // A period of zero or less would spin; a tenth of a second is the fastest the booth draws anyway.
  return Scheduler::Duration(qMax<qint64>(100, qint64(value * 1000)));
}

QUrl fileUrl(const QString& path) {
  return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}
}  // namespace

ScreensaverModel::ScreensaverModel(AppSettings& settings, Scheduler& scheduler, NotificationCenter& notifications,
                                   QObject* parent)
    : QObject(parent), settings_(settings), scheduler_(scheduler), notifications_(notifications) {
  // A new event can change every value read from the config, and the properties are spread over
  // these three signals, so all three are sent.
  connect(&settings_, &AppSettings::activeEventChanged, this, [this] {
    emit contentChanged();
    emit slideChanged();
    emit showBrandingChanged();
  });
}

ScreensaverModel::~ScreensaverModel() {
  // The repeating tasks capture a bare `this` and must be cancelled before the object goes.
  stopTimers();
}

void ScreensaverModel::setMedias(const QStringList& paths) {
  if (paths == medias_) return;
  medias_ = paths;
  emit slideChanged();
}

bool ScreensaverModel::isVideo(const QString& path) {
  static const QStringList videoSuffixes{"mp4", "mov", "m4v", "avi", "mkv"};
  return videoSuffixes.contains(QFileInfo(path).suffix().toLower());
}

// Narrower than `isVideo`: in the slideshow a .mov is not treated as a video, while as a
// placeholder or branding it is.
bool ScreensaverModel::isGalleryVideo(const QString& path) {
  return QFileInfo(path).suffix().compare(QLatin1String("mp4"), Qt::CaseInsensitive) == 0;
}

bool ScreensaverModel::isGif(const QString& path) {
  return QFileInfo(path).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0;
}

QString ScreensaverModel::mode() const {
  return rawValue(config().screensaverMode);
}

QString ScreensaverModel::transition() const {
  return rawValue(config().slideshowTransition);
}

QUrl ScreensaverModel::customSource() const {
  return fileUrl(config().customScreensaverPath);
}

bool ScreensaverModel::customIsGif() const {
  return isGif(config().customScreensaverPath);
}

double ScreensaverModel::slideZoom() const {
  return config().slideshowTransition == ScreensaverTransition::kenBurns ? 1.2 : 1.0;
}

// The order matters: the prompt zooms over any content, then a placeholder replaces the mode's own
// content. A placeholder zooms only as a picture, not as a video or the plain word.
bool ScreensaverModel::zooms() const {
  if (promptVisible()) return true;
  if (showsPlaceholder()) return !placeholderSource().isEmpty() && !placeholderIsVideo();
  switch (config().screensaverMode) {
    case ScreensaverMode::slideshow:
      return slideZoom() != 1.0;
    case ScreensaverMode::image:
      return true;
    case ScreensaverMode::video:
      break;
  }
  return false;
}

QStringList ScreensaverModel::playlist() const {
  const bool includeVideo = config().slideshowIncludeVideo;
  QStringList list;
  for (const QString& path : medias_)
    if (includeVideo || !isGalleryVideo(path)) list.append(path);
  return list;
}

// The slideshow is judged after filtering, so an event with only .mp4 media and videos left out
// shows the placeholder.
bool ScreensaverModel::showsPlaceholder() const {
  if (config().screensaverMode == ScreensaverMode::slideshow) return playlist().isEmpty();
  const QFileInfo custom(config().customScreensaverPath);
  return config().customScreensaverPath.isEmpty() || !custom.isFile() || !custom.isReadable();
}

QUrl ScreensaverModel::slideSource() const {
  const QStringList list = playlist();
  // `currentIndex_` only counts up, and the remainder brings it into the list: index 7 of 3 media
  // gives the second one. This also holds when the list shrinks while the slideshow runs.
  return list.isEmpty() ? QUrl() : fileUrl(list.at(currentIndex_ % list.size()));
}

bool ScreensaverModel::slideIsVideo() const {
  return isGalleryVideo(slideSource().toLocalFile());
}

QUrl ScreensaverModel::placeholderSource() const {
  return config().screensaverPlaceholderEnabled ? fileUrl(config().screensaverPlaceholderPath) : QUrl();
}

bool ScreensaverModel::placeholderIsVideo() const {
  return isVideo(config().screensaverPlaceholderPath);
}

bool ScreensaverModel::brandingConfigured() const {
  return config().screensaverBrandingEnabled && !config().screensaverBrandingPath.isEmpty();
}

bool ScreensaverModel::showBranding() const {
  return showBranding_ && brandingConfigured();
}

QUrl ScreensaverModel::brandingSource() const {
  return fileUrl(config().screensaverBrandingPath);
}

bool ScreensaverModel::brandingIsVideo() const {
  return isVideo(config().screensaverBrandingPath);
}

bool ScreensaverModel::promptVisible() const {
  return config().screensaverOverlayEnabled;
}

QString ScreensaverModel::promptText() const {
  return config().screensaverOverlayText;
}

bool ScreensaverModel::restsCanonCamera() const {
  return config().photoSource == QLatin1String("canon") && config().screensaverCanonMirrorDown;
}

void ScreensaverModel::appear() {
  // Stopping first makes a second `appear` without a `disappear` restart the timers rather than
  // double them.
  stopTimers();
  currentIndex_ = 0;
  setShowBranding(false);
  emit slideChanged();

  // The slide timer runs in each mode. Its period is read here, so a changed interval takes effect
  // at the next `appear`.
  slideshowTimer_ = scheduler_.every(seconds(config().slideshowInterval), [this] {
    ++currentIndex_;
    emit slideChanged();
  });
  if (brandingConfigured()) {
    const Scheduler::Duration duration = seconds(config().screensaverBrandingDuration);
    brandingTimer_ = scheduler_.every(seconds(config().screensaverBrandingInterval), [this, duration] {
      setShowBranding(true);
      // When the branding lasts longer than its interval, the previous hide is still pending and
      // would cut the new showing short. With an interval of 5 s and a duration of 8 s the hide is
      // pushed back each time and the branding stays on.
      scheduler_.cancel(brandingHideTimer_);
      brandingHideTimer_ = scheduler_.after(duration, [this] {
        // The task has run, so its id is dropped and a later cancel does not name a finished task.
        brandingHideTimer_ = 0;
        setShowBranding(false);
      });
    });
  }
  if (restsCanonCamera()) notifications_.post(QStringLiteral("cameraShouldSleep"));
}

void ScreensaverModel::disappear() {
  // Timers stop whatever the camera setting; only the notifications below depend on it. The
  // branding flag keeps its value until `appear` clears it.
  stopTimers();
  if (!restsCanonCamera()) return;
  notifications_.post(QStringLiteral("cameraShouldWake"));
  // The live view must come back even if the screensaver is gone for good by then.
  NotificationCenter& notifications = notifications_;
  // The task captures the notification center and not `this`, so `stopTimers` does not touch it;
  // the center must outlive the delay.
  scheduler_.after(1500ms, [&notifications] { notifications.post(QStringLiteral("liveViewShouldRestart")); });
}

void ScreensaverModel::setShowBranding(bool shown) {
  if (shown == showBranding_) return;
  showBranding_ = shown;
  emit showBrandingChanged();
}

// Takes the ids by address so that each is set to 0, meaning no task, once cancelled.
void ScreensaverModel::stopTimers() {
  for (Scheduler::TaskId* timer : {&slideshowTimer_, &brandingTimer_, &brandingHideTimer_}) {
    scheduler_.cancel(*timer);
    *timer = 0;
  }
}

}  // namespace lumora

#include "moc_ScreensaverModel.cpp"
