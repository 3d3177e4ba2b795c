#pragma once

#include "core/Scheduler.h"
#include "settings/AppSettings.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace lumora {

// The slideshow of the second display: the event's media in turn, newest
// first, now and then the operator's custom slide, and the branding in the
// corner at its own period. It starts again from the newest media when the
// active event changes, and asks the gallery for new captures every 15 s.
class ExternalMonitorModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(int currentIndex READ currentIndex NOTIFY slideChanged)
  Q_PROPERTY(bool showsWaiting READ showsWaiting NOTIFY slideChanged)
  Q_PROPERTY(QUrl slideSource READ slideSource NOTIFY slideChanged)
  // GIFs and videos need the player; other media are still images.
  Q_PROPERTY(bool slideIsAnimated READ slideIsAnimated NOTIFY slideChanged)
  // Of the animated media, GIFs play their own frames and videos go to the video player.
  Q_PROPERTY(bool slideIsGif READ slideIsGif NOTIFY slideChanged)
  Q_PROPERTY(bool showCustomSlide READ showCustomSlide NOTIFY slideChanged)
  Q_PROPERTY(QUrl customSlideSource READ customSlideSource NOTIFY contentChanged)
  Q_PROPERTY(bool customSlideIsVideo READ customSlideIsVideo NOTIFY contentChanged)
  Q_PROPERTY(bool showBranding READ showBranding NOTIFY showBrandingChanged)
  Q_PROPERTY(QUrl brandingSource READ brandingSource NOTIFY contentChanged)
  Q_PROPERTY(bool brandingIsVideo READ brandingIsVideo NOTIFY contentChanged)
  Q_PROPERTY(bool portrait READ portrait NOTIFY contentChanged)

 public:
  static constexpr std::chrono::milliseconds refreshInterval{15'000};
  static constexpr std::chrono::milliseconds brandingDuration{6'000};

  // `reloadMedias` asks the gallery to list the event's folders again.
  ExternalMonitorModel(AppSettings& settings, Scheduler& scheduler, std::function<void()> reloadMedias,
                       QObject* parent = nullptr);
  ~ExternalMonitorModel() override;

  // The event's media, newest first, as the gallery lists them.
  void setMedias(const QStringList& paths);

  int currentIndex() const { return currentIndex_; }
  bool showsWaiting() const { return !showCustomSlide() && medias_.isEmpty(); }
  QUrl slideSource() const;
  bool slideIsAnimated() const;
  bool slideIsGif() const;
  bool showCustomSlide() const;
  QUrl customSlideSource() const;
  bool customSlideIsVideo() const;
  bool showBranding() const;
  QUrl brandingSource() const;
  bool brandingIsVideo() const;
  bool portrait() const { return config().extMonitorPortrait; }

  Q_INVOKABLE void appear();
  Q_INVOKABLE void disappear();

 signals:
  void slideChanged();
  void contentChanged();
  void showBrandingChanged();

 private:
  struct Watched {
    QString eventID;
    double mediaInterval = 0;
    double brandingInterval = 0;
    double customSlideInterval = 0;
    bool operator==(const Watched&) const = default;
  };
  const EventConfig& config() const { return settings_.activeEvent().config; }
  Watched watched() const;
  void onActiveEventChanged();
  void startTimers();
  void stopTimers();
  void nextMedia();
  void setShowBranding(bool shown);

  AppSettings& settings_;
  Scheduler& scheduler_;
  std::function<void()> reloadMedias_;
  QStringList medias_;
  Watched lastWatched_;
  bool isShown_ = false;
  int currentIndex_ = 0;
  bool showBranding_ = false;
  bool showCustomSlide_ = false;
  Scheduler::TaskId mediaTimer_ = 0;
  Scheduler::TaskId brandingTimer_ = 0;
  Scheduler::TaskId customSlideTimer_ = 0;
  Scheduler::TaskId refreshTimer_ = 0;
};

}  // namespace lumora
