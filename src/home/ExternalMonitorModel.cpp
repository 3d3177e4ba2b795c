/*
 * Drives the second display's slideshow from repeating timers that run between appear() and
 * disappear(). The timers change only an index and two flags; the getters combine these with the
 * media list and the active event's settings, so a changed path shows without a restart. A change
 * of event rewinds a shown slideshow, while a change of interval only restarts its timers.
 */
#include "home/ExternalMonitorModel.h"

#include "core/Log.h"
#include "home/ScreensaverModel.h"

#include <QPointer>

namespace lumora {

namespace {
Scheduler::Duration milliseconds(double seconds) {
  return Scheduler::Duration(qint64(seconds * 1000));
}

QUrl fileUrl(const QString& path) {
  return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}
}  // namespace

ExternalMonitorModel::ExternalMonitorModel(AppSettings& settings, Scheduler& scheduler,
                                           std::function<void()> reloadMedias, QObject* parent)
    : QObject(parent), settings_(settings), scheduler_(scheduler), reloadMedias_(std::move(reloadMedias)),
      lastWatched_(watched()) {
  // lastWatched_ was filled just before, from settings_, which must stay declared ahead of it; the
  // first change then has a state to be compared with.
  connect(&settings_, &AppSettings::activeEventChanged, this, &ExternalMonitorModel::onActiveEventChanged);
}

ExternalMonitorModel::~ExternalMonitorModel() {
  // The repeating tasks capture a bare this, so they must be cancelled before the object goes.
  stopTimers();
}

void ExternalMonitorModel::setMedias(const QStringList& paths) {
  if (paths == medias_) return;
  medias_ = paths;
  emit slideChanged();
}

QUrl ExternalMonitorModel::slideSource() const {
  // The index only grows and is wrapped here, so a list that shrinks stays in range: index 7 over
  // 3 media shows the one at 1.
  return medias_.isEmpty() ? QUrl() : fileUrl(medias_.at(currentIndex_ % medias_.size()));
}

bool ExternalMonitorModel::slideIsAnimated() const {
  const QString path = slideSource().toLocalFile();
  return ScreensaverModel::isGif(path) || ScreensaverModel::isGalleryVideo(path);
}

bool ExternalMonitorModel::slideIsGif() const {
  return ScreensaverModel::isGif(slideSource().toLocalFile());
}

bool ExternalMonitorModel::showCustomSlide() const {
  // The flag may outlast the path, so clearing the path hides the slide at once.
  return showCustomSlide_ && !config().extMonitorCustomSlidePath.isEmpty();
}

QUrl ExternalMonitorModel::customSlideSource() const {
  return fileUrl(config().extMonitorCustomSlidePath);
}

bool ExternalMonitorModel::customSlideIsVideo() const {
  return ScreensaverModel::isVideo(config().extMonitorCustomSlidePath);
}

bool ExternalMonitorModel::showBranding() const {
  return showBranding_ && !config().extMonitorBrandingPath.isEmpty();
}

QUrl ExternalMonitorModel::brandingSource() const {
  return fileUrl(config().extMonitorBrandingPath);
}

bool ExternalMonitorModel::brandingIsVideo() const {
  return ScreensaverModel::isVideo(config().extMonitorBrandingPath);
}

void ExternalMonitorModel::appear() {
  isShown_ = true;
  if (reloadMedias_) reloadMedias_();
  startTimers();
}

void ExternalMonitorModel::disappear() {
  isShown_ = false;
  stopTimers();
}

ExternalMonitorModel::Watched ExternalMonitorModel::watched() const {
  return {settings_.activeEvent().id, config().extMonitorMediaInterval, config().extMonitorBrandingInterval,
          config().extMonitorCustomSlideInterval};
}

void ExternalMonitorModel::onActiveEventChanged() {
  const Watched now = watched();
  const Watched before = std::exchange(lastWatched_, now);
  emit contentChanged();
  emit slideChanged();
  emit showBrandingChanged();
  // Other settings also raise this signal; leaving here lets the running countdowns go on when
  // neither the event nor an interval changed.
  if (!isShown_ || now == before) return;
  if (now.eventID != before.eventID) {
    logLine(QStringLiteral("🔄 Moniteur externe : Changement d'événement détecté. Réinitialisation..."));
    currentIndex_ = 0;
    showCustomSlide_ = false;
    setShowBranding(false);
    emit slideChanged();
    if (reloadMedias_) reloadMedias_();
  }
  startTimers();
}

void ExternalMonitorModel::startTimers() {
  // Stopping first keeps a repeated appear() from leaving two sets of timers running.
  stopTimers();
  const EventConfig& c = config();
  // Media always turn, at 2 s or slower: an interval of 0.5 gives 2000 ms. For the branding and
  // the custom slide, zero or less means no timer.
  mediaTimer_ = scheduler_.every(milliseconds(std::max(c.extMonitorMediaInterval, 2.0)), [this] { nextMedia(); });
  if (c.extMonitorBrandingInterval > 0) {
    brandingTimer_ = scheduler_.every(milliseconds(c.extMonitorBrandingInterval), [this] {
      setShowBranding(true);
      // Each tick's hide runs, even past a later tick, and only clears the flag.
      const QPointer<ExternalMonitorModel> self(this);
      // stopTimers() does not cancel this one-shot task, which may outlive the model, hence the
      // guarded pointer. With a 20 s interval the branding shows from 20 s to 26 s.
      scheduler_.after(brandingDuration, [self] {
        if (self) self->setShowBranding(false);
      });
    });
  }
  if (c.extMonitorCustomSlideInterval > 0) {
    customSlideTimer_ = scheduler_.every(milliseconds(c.extMonitorCustomSlideInterval), [this] {
      // The path is read at each tick, so a slide chosen later appears without restarting the
      // timers.
      if (config().extMonitorCustomSlidePath.isEmpty()) return;
      showCustomSlide_ = true;
      emit slideChanged();
    });
  }
  refreshTimer_ = scheduler_.every(refreshInterval, [this] {
    if (reloadMedias_) reloadMedias_();
  });
}

void ExternalMonitorModel::stopTimers() {
  for (Scheduler::TaskId* timer : {&mediaTimer_, &brandingTimer_, &customSlideTimer_, &refreshTimer_}) {
    scheduler_.cancel(*timer);
    *timer = 0;
  }
}

void ExternalMonitorModel::nextMedia() {
  // This tick only removes the custom slide and leaves the index alone, so the media it covered
  // comes back: covered at index 4, the show resumes at 4 and reaches 5 one tick later.
  if (showCustomSlide_) {
    showCustomSlide_ = false;
    emit slideChanged();
    return;
  }
  if (medias_.isEmpty()) return;
  ++currentIndex_;
  emit slideChanged();
}

void ExternalMonitorModel::setShowBranding(bool shown) {
  if (shown == showBranding_) return;
  showBranding_ = shown;
  emit showBrandingChanged();
}

}  // namespace lumora

#include "moc_ExternalMonitorModel.cpp"
