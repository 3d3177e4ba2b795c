#pragma once

#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "settings/AppSettings.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace lumora {

// What the screensaver of the idle booth shows, read from the active event each
// time: the slideshow of the event's media (or its placeholder), a custom video
// or image, the branding that comes and goes on its own timers, and the touch
// prompt. Shown again, it starts again from the newest media. While it shows, a
// Canon camera may rest with its mirror down.
class ScreensaverModel : public QObject {
  Q_OBJECT
  // "slideshow", "video" or "image".
  Q_PROPERTY(QString mode READ mode NOTIFY contentChanged)
  // "crossfade", "slide" or "kenBurns".
  Q_PROPERTY(QString transition READ transition NOTIFY contentChanged)
  Q_PROPERTY(QUrl customSource READ customSource NOTIFY contentChanged)
  // The custom video's player animates a GIF handed to it rather than leaving it black.
  Q_PROPERTY(bool customIsGif READ customIsGif NOTIFY contentChanged)
  // How far slideshow images zoom at the far end of the slow zoom.
  Q_PROPERTY(double slideZoom READ slideZoom NOTIFY contentChanged)
  // Whether anything on screen follows the slow zoom.
  Q_PROPERTY(bool zooms READ zooms NOTIFY slideChanged)
  Q_PROPERTY(int currentIndex READ currentIndex NOTIFY slideChanged)
  Q_PROPERTY(bool showsPlaceholder READ showsPlaceholder NOTIFY slideChanged)
  Q_PROPERTY(QUrl slideSource READ slideSource NOTIFY slideChanged)
  Q_PROPERTY(bool slideIsVideo READ slideIsVideo NOTIFY slideChanged)
  // Empty when the placeholder is the plain word.
  Q_PROPERTY(QUrl placeholderSource READ placeholderSource NOTIFY contentChanged)
  Q_PROPERTY(bool placeholderIsVideo READ placeholderIsVideo NOTIFY contentChanged)
  Q_PROPERTY(bool showBranding READ showBranding NOTIFY showBrandingChanged)
  Q_PROPERTY(QUrl brandingSource READ brandingSource NOTIFY contentChanged)
  Q_PROPERTY(bool brandingIsVideo READ brandingIsVideo NOTIFY contentChanged)
  Q_PROPERTY(bool promptVisible READ promptVisible NOTIFY contentChanged)
  Q_PROPERTY(QString promptText READ promptText NOTIFY contentChanged)

 public:
  ScreensaverModel(AppSettings& settings, Scheduler& scheduler, NotificationCenter& notifications,
                   QObject* parent = nullptr);
  ~ScreensaverModel() override;

  // The event's media, newest first, as the gallery lists them.
  void setMedias(const QStringList& paths);
  // By the file's extension, whatever its case.
  static bool isVideo(const QString& path);
  // The gallery's videos are its .mp4 video messages.
  static bool isGalleryVideo(const QString& path);
  static bool isGif(const QString& path);

  QString mode() const;
  QString transition() const;
  QUrl customSource() const;
  bool customIsGif() const;
  double slideZoom() const;
  // Only then does the zoom's clock run: with nothing that follows it, it
  // would have the window drawn at every frame for nothing.
  bool zooms() const;
  int currentIndex() const { return currentIndex_; }
  // The media the slideshow runs over, in the gallery's order.
  QStringList playlist() const;
  // Nothing of its own to show: an empty slideshow, or a custom picture or
  // video not chosen or no longer on disk, which would leave the screen black.
  bool showsPlaceholder() const;
  QUrl slideSource() const;
  bool slideIsVideo() const;
  QUrl placeholderSource() const;
  bool placeholderIsVideo() const;
  bool showBranding() const;
  QUrl brandingSource() const;
  bool brandingIsVideo() const;
  bool promptVisible() const;
  QString promptText() const;

  Q_INVOKABLE void appear();
  Q_INVOKABLE void disappear();

 signals:
  void contentChanged();
  void slideChanged();
  void showBrandingChanged();

 private:
  const EventConfig& config() const { return settings_.activeEvent().config; }
  bool restsCanonCamera() const;
  bool brandingConfigured() const;
  void setShowBranding(bool shown);
  void stopTimers();

  AppSettings& settings_;
  Scheduler& scheduler_;
  NotificationCenter& notifications_;
  QStringList medias_;
  int currentIndex_ = 0;
  bool showBranding_ = false;
  Scheduler::TaskId slideshowTimer_ = 0;
  Scheduler::TaskId brandingTimer_ = 0;
  Scheduler::TaskId brandingHideTimer_ = 0;
};

}  // namespace lumora
