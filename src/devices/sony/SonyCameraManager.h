#pragma once

#include "core/Scheduler.h"
#include "devices/sony/SonyCameraDelegate.h"

#include <QImage>
#include <QObject>

namespace lumora {

class SonyWrapper;

// The Sony camera as the screens see it: starts the SDK through the adapter
// when it is made, scans USB or connects by address, and publishes whether the
// SDK is ready and whether a camera is connected. Its shutter is for tests of
// the link only: no still ever comes from a Sony camera, so lastCapturedPhoto
// stays empty.
//
// No local-network permission exists to ask for on this platform, so nothing
// is sent before a scan or a connect.
class SonyCameraManager : public QObject, private SonyCameraDelegate {
  Q_OBJECT
  Q_PROPERTY(bool isInitialized READ isInitialized NOTIFY isInitializedChanged)
  Q_PROPERTY(bool cameraConnected READ cameraConnected NOTIFY cameraConnectedChanged)
  Q_PROPERTY(QImage lastCapturedPhoto READ lastCapturedPhoto CONSTANT)
  Q_PROPERTY(bool isTakingPhoto READ isTakingPhoto NOTIFY isTakingPhotoChanged)

 public:
  using Duration = Scheduler::Duration;

  // Becomes the adapter's delegate and starts the SDK; a first USB scan
  // follows when it started.
  SonyCameraManager(SonyWrapper& wrapper, Scheduler& scheduler, QObject* parent = nullptr);
  ~SonyCameraManager() override;

  // The simulated body's demo preset and the app's scheduler.
  static SonyCameraManager& shared();

  bool isInitialized() const { return isInitialized_; }
  bool cameraConnected() const { return cameraConnected_; }
  QImage lastCapturedPhoto() const { return {}; }
  bool isTakingPhoto() const { return isTakingPhoto_; }

  // Both do nothing, silently, while the SDK is not started.
  Q_INVOKABLE void detectCamera();
  Q_INVOKABLE void connectToIP(const QString& address);
  // Sends the shutter order; isTakingPhoto is true for 1.5 s.
  Q_INVOKABLE void takePhoto();

 signals:
  void isInitializedChanged();
  void cameraConnectedChanged();
  void isTakingPhotoChanged();

 private:
  void sonyCameraDidConnect() override;
  void sonyCameraDidDisconnect() override;

  // Delayed steps do nothing once the controller is gone.
  void after(Duration delay, std::function<void()> task);
  void setCameraConnected(bool connected);
  void setIsTakingPhoto(bool taking);

  SonyWrapper& wrapper_;
  Scheduler& scheduler_;
  bool isInitialized_ = false;
  bool cameraConnected_ = false;
  bool isTakingPhoto_ = false;
  // Each shutter order's end belongs to that order only.
  quint64 shutterOrder_ = 0;
};

}  // namespace lumora
