#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace lumora::canon {

// A camera as libgphoto2's autodetection names it: the driver's model name and
// the port ("usb:001,004").
struct GPhoto2Camera {
  QString model;
  QString port;

  bool operator==(const GPhoto2Camera&) const = default;
};

struct GPhoto2Event {
  enum class Kind { timeout, fileAdded, other };
  Kind kind = Kind::timeout;
  // The new file, for fileAdded.
  QString folder;
  QString name;
};

// One configuration widget of the camera: its value as text and, for a
// widget that offers a list, the camera's own choices in its order.
struct GPhoto2Widget {
  QString value;
  QStringList choices;
};

// The few libgphoto2 calls the Canon body makes, as thin as the library
// allows, so the body's mapping is tested against a fake. One camera at a
// time; results are libgphoto2's codes (GP_OK or a negative GP_ERROR_...).
//
// libgphoto2 is not safe across threads, nor across cameras in one process:
// every call comes from the one thread that owns the body.
class GPhoto2 {
 public:
  virtual ~GPhoto2() = default;

  virtual int autodetect(QList<GPhoto2Camera>* cameras) = 0;
  // Replaces any camera open before.
  virtual int openCamera(const GPhoto2Camera& camera) = 0;
  virtual void closeCamera() = 0;

  virtual int waitForEvent(int timeoutMs, GPhoto2Event* event) = 0;
  virtual int triggerCapture() = 0;
  virtual int capturePreview(QByteArray* jpeg) = 0;
  virtual int downloadFile(const QString& folder, const QString& name, QByteArray* bytes) = 0;
  virtual int deleteFile(const QString& folder, const QString& name) = 0;

  virtual int readWidget(const QString& name, GPhoto2Widget* widget) = 0;
  virtual int writeWidget(const QString& name, const QString& value) = 0;

  // The programs that hold the device behind `port` open, for the operator.
  virtual QStringList portHolders(const QString& port) = 0;
};

}  // namespace lumora::canon
