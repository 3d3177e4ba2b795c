#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>

namespace lumora::sony {

// The Sony camera SDK as the booth uses it: start and stop, scan USB, describe
// a camera reached over Ethernet, connect with a device callback, disconnect.
// The vendor library does not exist on this platform; the default body
// behind this interface is SimulatedSonySdk.
//
// Threading contract: every call of one client comes from the same thread.
// The SDK reports device events on threads of its own, through the callback
// given to connect(); after disconnect() returns, that connection reports
// nothing more.

// 0 is success; any other value is the SDK's own code, logged as it stands.
using CrError = qint32;
// 0 is no connection.
using DeviceHandle = qint64;
// An SDK object (a scan's camera list, a camera entry). Zero is no object.
using ObjectRef = quintptr;
inline constexpr ObjectRef kNoRef = 0;

namespace result {
inline constexpr CrError ok = 0;
// Codes of this layer for the failures the adapter only logs.
inline constexpr CrError notInitialized = 0x8001;
inline constexpr CrError invalidHandle = 0x8002;
inline constexpr CrError invalidParameter = 0x8003;
inline constexpr CrError connectionRefused = 0x8204;
}  // namespace result

// The camera model an Ethernet entry is created for.
inline constexpr quint32 kEthernetCameraModel = 28;

enum class Transport { usb, ip };
enum class OpenMode : quint32 { remote = 0 };
enum class ReconnectSetting : quint32 { off = 0, on = 1 };

using MacAddress = std::array<quint8, 6>;

// The SDK's device events. Only the connection events matter to the booth;
// warnings and errors are reported too and may be ignored.
class DeviceCallback {
 public:
  virtual ~DeviceCallback() = default;
  virtual void onConnected(quint32 connectionVersion) = 0;
  virtual void onDisconnected(quint32 code) = 0;
  virtual void onWarning(quint32 code) = 0;
  virtual void onError(quint32 code) = 0;
};

class SonySdk {
 public:
  virtual ~SonySdk() = default;

  // A stand-in body says so, and the booth's log never reports it as hardware.
  virtual bool isSimulated() const { return false; }

  // Loads one transport adapter; false with the loader's reason when it cannot.
  virtual bool loadTransport(Transport transport, QString* error) = 0;
  // `logType` 0 is the SDK's default logging.
  virtual bool init(quint32 logType) = 0;
  // Major in bits 24-31, minor in bits 16-23, patch in bits 8-15.
  virtual quint32 sdkVersion() = 0;
  virtual bool release() = 0;

  // Scans for `scanSeconds`; on success `list` is a new list (or none when
  // nothing answered) that the caller releases.
  virtual CrError enumCameraObjects(ObjectRef* list, quint8 scanSeconds) = 0;
  virtual quint32 cameraCount(ObjectRef list) = 0;
  // The entry belongs to the list and is valid only until the list is released.
  virtual ObjectRef cameraAt(ObjectRef list, quint32 index) = 0;
  virtual void releaseCameraList(ObjectRef list) = 0;
  // UTF-8.
  virtual QByteArray modelName(ObjectRef camera) = 0;

  // A new entry the caller releases; `ipv4` holds the first part of the
  // address in its most significant byte.
  virtual CrError createEthernetCameraInfo(ObjectRef* camera, quint32 model, quint32 ipv4, MacAddress mac,
                                           quint8 sshSupport) = 0;
  virtual void releaseCameraInfo(ObjectRef camera) = 0;

  // Success means the camera was asked; it confirms through onConnected().
  virtual CrError connect(ObjectRef camera, DeviceCallback* callback, DeviceHandle* handle, OpenMode mode,
                          ReconnectSetting reconnect) = 0;
  virtual CrError disconnect(DeviceHandle handle) = 0;
};

}  // namespace lumora::sony
