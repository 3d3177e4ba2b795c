#pragma once

#include "core/Scheduler.h"
#include "gallery/GalleryMediaListModel.h"

#include <QObject>
#include <QStringList>
#include <QUuid>

#include <functional>

namespace lumora {

class AppSettings;
class CloudSyncManager;
class GalleryManager;

// What the gallery grid decides: the event's media as cells with badges, the
// finger scrollbar's target, the opened item, and the 20 s idle countdown
// (warning for the last 10 s) that takes an untouched guest home.
class GalleryViewModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(GalleryMediaListModel* items READ items CONSTANT)
  Q_PROPERTY(bool showsScrollbar READ showsScrollbar NOTIFY itemsChanged)
  Q_PROPERTY(bool animatedGallery READ animatedGallery NOTIFY itemsChanged)
  Q_PROPERTY(bool listing READ listing NOTIFY listingChanged)
  Q_PROPERTY(int idleTimeRemaining READ idleTimeRemaining NOTIFY idleTimeRemainingChanged)
  Q_PROPERTY(bool showTimeoutWarning READ showTimeoutWarning NOTIFY showTimeoutWarningChanged)
  Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
  Q_PROPERTY(QString selectedUrl READ selectedUrl NOTIFY selectedIndexChanged)
  Q_PROPERTY(int targetIndex READ targetIndex NOTIFY targetIndexChanged)

 public:
  static constexpr int timeoutDuration = 20;
  static constexpr int warningAt = 10;
  static constexpr int scrollbarThreshold = 10;
  static constexpr int estimatedVisibleItems = 12;

  // Hands the listed files to the upload queue, all at once: their paths, the
  // event's id and folder name. The queue ignores files already uploaded or queued.
  using UploadOffer = std::function<void(const QStringList& paths, const QString& eventID, const QString& eventName)>;

  GalleryViewModel(GalleryManager& gallery, AppSettings& settings, CloudSyncManager& cloud, Scheduler& scheduler,
                   UploadOffer offerUpload, QObject* parent = nullptr);
  ~GalleryViewModel() override;

  GalleryMediaListModel* items() { return &items_; }
  bool showsScrollbar() const { return items_.rowCount() > scrollbarThreshold; }
  bool animatedGallery() const;
  // The event's files or thumbnails are still being read: no "no photo" yet,
  // and the idle countdown waits, as it would for a guest's touch.
  bool listing() const;
  int idleTimeRemaining() const { return idleTimeRemaining_; }
  bool showTimeoutWarning() const { return showTimeoutWarning_; }
  int selectedIndex() const { return selectedIndex_; }
  // The opened item's file; it stays open when a reload replaces the list.
  QString selectedUrl() const { return selectedUrl_; }
  int targetIndex() const;

  // The screen came up: the event's folders, a fresh listing, the countdown.
  Q_INVOKABLE void shown();
  // The screen went away: the countdown stops.
  Q_INVOKABLE void hidden();
  Q_INVOKABLE void resetIdleTimer();
  // A cell on screen waits for its thumbnail: it is made next.
  Q_INVOKABLE void preferThumbnail(int index);
  // A cell was touched: the countdown restarts, then the item opens and the
  // grid's countdown stops while it is open.
  Q_INVOKABLE void select(int index);
  // The detail screen closed: the countdown restarts at 20 s.
  Q_INVOKABLE void closeDetail();
  // The back button.
  Q_INVOKABLE void goHome();
  // A finger on the scrollbar's track at `y` of `trackHeight`.
  Q_INVOKABLE void scrollbarTouched(double y, double trackHeight);
  // The thumb on a track `trackHeight` long. The screen passes the count and
  // the target it shows, so that its bindings follow them: a binding does not
  // see what a call reads on its own.
  Q_INVOKABLE double thumbLength(double trackHeight, int itemCount) const;
  Q_INVOKABLE double thumbOffset(double trackHeight, int itemCount, int targetIndex) const;

 signals:
  void itemsChanged();
  void listingChanged();
  void idleTimeRemainingChanged();
  void showTimeoutWarningChanged();
  void selectedIndexChanged();
  void targetIndexChanged();
  // The screen hands the guest back to the home screen.
  void returnHome();

 private:
  void listingPublished();
  void listingStateChanged();
  void tick();
  void stopIdleTimer();
  void setWarning(bool shown);
  void setTarget(const QUuid& id);

  GalleryManager& gallery_;
  AppSettings& settings_;
  CloudSyncManager& cloud_;
  Scheduler& scheduler_;
  UploadOffer offerUpload_;
  GalleryMediaListModel items_;
  bool isShown_ = false;
  Scheduler::TaskId idleTimer_ = 0;
  int idleTimeRemaining_ = timeoutDuration;
  bool showTimeoutWarning_ = false;
  int selectedIndex_ = -1;
  QString selectedUrl_;
  QUuid targetId_;
};

}  // namespace lumora
