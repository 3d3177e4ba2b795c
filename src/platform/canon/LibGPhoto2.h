#pragma once

#include "platform/canon/GPhoto2.h"

struct _Camera;
struct _GPContext;
struct _CameraAbilitiesList;

namespace lumora::canon {

// GPhoto2 over the real libgphoto2. Nothing touches the library before the
// first call, so the object may be made on any thread and used on the camera
// queue only.
//
// The library's texts (choice labels, error strings) are English whatever the
// booth's language: its message catalogues are bound once, by its first call,
// and a French locale would otherwise turn the choices the body matches into
// French labels.
class LibGPhoto2 final : public GPhoto2 {
 public:
  LibGPhoto2();
  ~LibGPhoto2() override;
  LibGPhoto2(const LibGPhoto2&) = delete;
  LibGPhoto2& operator=(const LibGPhoto2&) = delete;

  // Keeps libgphoto2's texts in English for the rest of the process. Every
  // call of this class runs it first; call it before any other code of the
  // process reaches the library.
  static void keepLibraryTextsInEnglish();

  int autodetect(QList<GPhoto2Camera>* cameras) override;
  int openCamera(const GPhoto2Camera& camera) override;
  void closeCamera() override;
  int waitForEvent(int timeoutMs, GPhoto2Event* event) override;
  int triggerCapture() override;
  int capturePreview(QByteArray* jpeg) override;
  int downloadFile(const QString& folder, const QString& name, QByteArray* bytes) override;
  int deleteFile(const QString& folder, const QString& name) override;
  int readWidget(const QString& name, GPhoto2Widget* widget) override;
  int writeWidget(const QString& name, const QString& value) override;
  QStringList portHolders(const QString& port) override;

 private:
  _GPContext* context();
  int loadDrivers();

  _GPContext* context_ = nullptr;
  _CameraAbilitiesList* abilities_ = nullptr;
  _Camera* camera_ = nullptr;
};

}  // namespace lumora::canon
