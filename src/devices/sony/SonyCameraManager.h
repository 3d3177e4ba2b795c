#pragma once

#include <QImage>
#include <QObject>

namespace lumora {

// The Sony camera. Its SDK layer is not part of this booth yet, so the SDK
// never starts, no camera connects and no photo arrives: the state cannot
// change, and the calls say so in the log instead of failing silently.
class SonyCameraManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isInitialized READ isInitialized CONSTANT)
  Q_PROPERTY(bool cameraConnected READ cameraConnected CONSTANT)
  Q_PROPERTY(QImage lastCapturedPhoto READ lastCapturedPhoto CONSTANT)
  Q_PROPERTY(bool isTakingPhoto READ isTakingPhoto CONSTANT)

 public:
  explicit SonyCameraManager(QObject* parent = nullptr);

  static SonyCameraManager& shared();

  bool isInitialized() const { return false; }
  bool cameraConnected() const { return false; }
  QImage lastCapturedPhoto() const { return {}; }
  bool isTakingPhoto() const { return false; }

  Q_INVOKABLE void detectCamera();
  Q_INVOKABLE void takePhoto();
};

}  // namespace lumora
