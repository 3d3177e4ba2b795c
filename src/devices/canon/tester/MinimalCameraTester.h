#pragma once

#include "platform/canon/CanonSdk.h"

#include <QImage>
#include <QObject>

#include <vector>

namespace lumora {

// Checks a Canon camera in three manual steps (connect, shoot, receive the
// picture) with none of the booth controller's machinery, keeping a readable
// log. It opens its own session, so it is only run while the booth's
// controller holds no camera (the booth stopped, or a spare body). Every SDK
// call, the event pump included, runs on the thread that owns the tester.
class MinimalCameraTester : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString log READ log NOTIFY logChanged)
  Q_PROPERTY(QImage testImage READ testImage NOTIFY testImageChanged)

 public:
  explicit MinimalCameraTester(canon::CanonSdk& sdk, QObject* parent = nullptr);
  // Closes the session, releases the camera and what it still holds, ends the SDK.
  ~MinimalCameraTester() override;

  QString log() const { return log_; }
  QImage testImage() const { return testImage_; }

  void step1_Connect();
  void step2_TakePicture();
  // Delivers the camera's events; the picture arrives through it.
  void pumpEvents();

 signals:
  void logChanged();
  void testImageChanged();

 private:
  void downloadHighResPhoto(canon::SdkRef dirItem);
  void logMsg(const QString& message);

  canon::CanonSdk& sdk_;
  QString log_;
  QImage testImage_;
  canon::SdkRef camera_ = canon::kNoRef;
  bool initialized_ = false;
  // Items retained by the object handler and not yet downloaded.
  std::vector<canon::SdkRef> announced_;
};

}  // namespace lumora
