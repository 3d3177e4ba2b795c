#pragma once

#include "core/Scheduler.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <chrono>

namespace lumora {

// The webcam preview. This booth has no capture device support yet, so the
// preview is a synthetic test pattern: a moving gradient titled "Aperçu de
// test", 1280x720 at about 15 frames a second, whatever camera is asked for.
class LiveViewManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged)

 public:
  explicit LiveViewManager(Scheduler& scheduler, QObject* parent = nullptr);
  ~LiveViewManager() override;

  static LiveViewManager& shared();

  bool isRunning() const { return isRunning_; }

  // There is no capture permission to ask for: starts the preview at once.
  Q_INVOKABLE void checkPermissionAndStart(const QString& autoStartCameraID);
  // Empty `cameraID` means no preference. Without `forceRestart`, a preview
  // already running for that camera goes on untouched.
  Q_INVOKABLE void startPreview(const QString& cameraID, bool forceRestart);
  Q_INVOKABLE void stopPreview();

  static constexpr QSize frameSize{1280, 720};
  static constexpr std::chrono::milliseconds frameInterval{1000 / 15};

 signals:
  void isRunningChanged();
  void frameReady(const QImage& frame);

 private:
  QImage drawFrame() const;
  void setIsRunning(bool running);

  Scheduler& scheduler_;
  bool isRunning_ = false;
  QString cameraID_;
  quint64 frameNumber_ = 0;
  Scheduler::TaskId frameTimer_ = 0;
};

}  // namespace lumora
