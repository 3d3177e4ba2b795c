/*
 * Turns the gallery's listing into the grid's rows and runs the idle countdown that ends in
 * returnHome. Listings and upload links reach items_ through the signals connected in the
 * constructor; the screen drives the rest through calls such as shown, select and closeDetail. An
 * idleTimer_ of 0 means that no countdown is running, as after select or hidden. The scrollbar's
 * target is kept as a media id and looked up as a row on request.
 */
#include "gallery/GalleryViewModel.h"

#include "cloud/CloudSyncManager.h"
#include "gallery/GalleryManager.h"
#include "gallery/TouchScrollbarMetrics.h"
#include "settings/AppSettings.h"

namespace lumora {

GalleryViewModel::GalleryViewModel(GalleryManager& gallery, AppSettings& settings, CloudSyncManager& cloud,
                                   Scheduler& scheduler, UploadOffer offerUpload, QObject* parent)
    : QObject(parent),
      gallery_(gallery),
      settings_(settings),
      cloud_(cloud),
      scheduler_(scheduler),
      offerUpload_(std::move(offerUpload)) {
  // The signals connected below tell of later changes, so what the gallery and the cloud already
  // hold is taken over here.
  items_.setMedias(gallery_.medias());
  items_.setUploadedMedias(cloud_.uploadedMedias());
  connect(&gallery_, &GalleryManager::mediasChanged, this, &GalleryViewModel::listingPublished);
  connect(&gallery_, &GalleryManager::thumbnailsMade, this,
          [this](const QList<int>& rows) { items_.updateThumbnails(gallery_.medias(), rows); });
  connect(&gallery_, &GalleryManager::listingChanged, this, &GalleryViewModel::listingStateChanged);
  // An upload finishing while the grid shows puts its cloud badge on at once.
  connect(&cloud_, &CloudSyncManager::uploadedMediasChanged, this,
          [this] { items_.setUploadedMedias(cloud_.uploadedMedias()); });
}

// The repeating task captures this, so it must be cancelled before the object goes.
GalleryViewModel::~GalleryViewModel() { stopIdleTimer(); }

bool GalleryViewModel::listing() const { return gallery_.isListing(); }

void GalleryViewModel::preferThumbnail(int index) { gallery_.preferThumbnail(index); }

// Without a running countdown nothing restarts: a listing that ends behind an open item or a
// hidden screen starts none.
void GalleryViewModel::listingStateChanged() {
  emit listingChanged();
  // The wait for the listing counted as activity: the guest gets the whole
  // countdown from its end.
  if (!gallery_.isListing() && idleTimer_ != 0) resetIdleTimer();
}

bool GalleryViewModel::animatedGallery() const { return settings_.activeEvent().config.enableAnimatedGallery; }

// Searching by id lets the row follow the item when a listing moves it; -1 when no listed media
// carries the target's id.
int GalleryViewModel::targetIndex() const {
  const QList<GalleryMedia>& medias = items_.medias();
  for (int i = 0; i < medias.size(); ++i)
    if (medias[i].id == targetId_) return i;
  return -1;
}

void GalleryViewModel::shown() {
  isShown_ = true;
  if (selectedIndex_ >= 0) {
    selectedIndex_ = -1;
    selectedUrl_.clear();
    emit selectedIndexChanged();
  }
  // loadMedias takes no folder, so the active event's must be set first.
  gallery_.setActiveEventFolderName(settings_.activeEvent().safeFolderName());
  gallery_.loadMedias();
  resetIdleTimer();
}

void GalleryViewModel::hidden() {
  isShown_ = false;
  stopIdleTimer();
}

void GalleryViewModel::listingPublished() {
  items_.setMedias(gallery_.medias());
  items_.setUploadedMedias(cloud_.uploadedMedias());
  // The grid starts on its first item; after a reload the old target names
  // nothing and the thumb goes back to the top.
  if (targetId_.isNull() && !items_.medias().isEmpty()) targetId_ = items_.medias().first().id;
  emit itemsChanged();
  // The target's row can move even when its id stays, so the index is announced with the new list.
  emit targetIndexChanged();
  if (!isShown_ || !offerUpload_) return;
  QStringList paths;
  paths.reserve(items_.medias().size());
  for (const GalleryMedia& media : items_.medias()) paths.append(media.url);
  const BoothEvent& event = settings_.activeEvent();
  offerUpload_(paths, event.id, event.safeFolderName());
}

// Cancels the old task before starting another; two running tasks would count down twice as fast.
void GalleryViewModel::resetIdleTimer() {
  stopIdleTimer();
  idleTimeRemaining_ = timeoutDuration;
  emit idleTimeRemainingChanged();
  setWarning(false);
  idleTimer_ = scheduler_.every(std::chrono::seconds(1), [this] { tick(); });
}

// From 20, the 10th counted tick brings up the warning and the 20th emits returnHome; ticks during
// a listing count for nothing.
void GalleryViewModel::tick() {
  if (gallery_.isListing()) return;
  --idleTimeRemaining_;
  emit idleTimeRemainingChanged();
  if (idleTimeRemaining_ == warningAt) setWarning(true);
  if (idleTimeRemaining_ > 0) return;
  // Stopped first, so that later ticks do not emit returnHome again.
  stopIdleTimer();
  emit returnHome();
}

void GalleryViewModel::stopIdleTimer() {
  if (idleTimer_ == 0) return;
  scheduler_.cancel(idleTimer_);
  idleTimer_ = 0;
}

void GalleryViewModel::setWarning(bool shown) {
  if (showTimeoutWarning_ == shown) return;
  showTimeoutWarning_ = shown;
  emit showTimeoutWarningChanged();
}

void GalleryViewModel::select(int index) {
  if (index < 0 || index >= items_.rowCount()) return;
  // The pair leaves the count at a full 20 with no task running.
  resetIdleTimer();
  stopIdleTimer();
  // The warning belongs to the grid; the detail screen has its own.
  setWarning(false);
  selectedIndex_ = index;
  selectedUrl_ = items_.medias()[index].url;
  emit selectedIndexChanged();
}

void GalleryViewModel::closeDetail() {
  // A close with nothing open must not restart the countdown.
  if (selectedIndex_ < 0) return;
  selectedIndex_ = -1;
  selectedUrl_.clear();
  emit selectedIndexChanged();
  resetIdleTimer();
}

void GalleryViewModel::goHome() { emit returnHome(); }

void GalleryViewModel::scrollbarTouched(double y, double trackHeight) {
  resetIdleTimer();
  const int index = TouchScrollbarMetrics::itemAt(y, trackHeight, items_.rowCount());
  if (index < 0) return;
  setTarget(items_.medias()[index].id);
}

void GalleryViewModel::setTarget(const QUuid& id) {
  if (id == targetId_) return;
  targetId_ = id;
  emit targetIndexChanged();
}

double GalleryViewModel::thumbLength(double trackHeight, int itemCount) const {
  return TouchScrollbarMetrics::thumbLength(trackHeight, itemCount, estimatedVisibleItems);
}

double GalleryViewModel::thumbOffset(double trackHeight, int itemCount, int targetIndex) const {
  return TouchScrollbarMetrics::thumbOffset(trackHeight, itemCount, estimatedVisibleItems, targetIndex);
}

}  // namespace lumora

#include "moc_GalleryViewModel.cpp"
