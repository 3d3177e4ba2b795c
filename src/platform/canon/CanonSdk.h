#pragma once

#include <QtGlobal>

#include <functional>

namespace lumora::canon {

// The Canon camera SDK as the booth uses it: one call per SDK function the
// controller relies on, with the SDK's result codes, property ids and event
// ids. The vendor library does not exist on this platform: the bodies behind
// this interface are SimulatedCanonSdk (the default) and GPhoto2CanonSdk, a
// real camera on USB through libgphoto2 (see CanonBodyChoice).
//
// Threading contract: the SDK is not thread-safe. Every call of one client
// must come from the same serial queue, and the registered event handlers run
// only inside getEvent(), on the thread that called it.

using EdsError = quint32;
using PropertyId = quint32;
using EventId = quint32;

// An opaque, reference-counted SDK object (camera list, camera, directory
// item, memory stream, live-view image). Zero is no object.
using SdkRef = quintptr;
inline constexpr SdkRef kNoRef = 0;

namespace result {
inline constexpr EdsError ok = 0x0000'0000;
// The two codes take-picture returns while the camera cannot shoot yet
// (focusing, or still busy with the previous frame). During a health check
// 0x8D01 means the camera is writing its RAM buffer.
inline constexpr EdsError takePictureFocusFailed = 0x0000'8D01;
inline constexpr EdsError takePictureNotReady = 0x0000'8D02;
// Codes of this layer for the failures the controller only logs.
inline constexpr EdsError internalError = 0x0000'0002;
inline constexpr EdsError invalidHandle = 0x0000'0061;
inline constexpr EdsError invalidParameter = 0x0000'0060;
inline constexpr EdsError deviceNotFound = 0x0000'0080;
inline constexpr EdsError sessionNotOpen = 0x0000'00C2;
inline constexpr EdsError communicationError = 0x0000'00C1;
inline constexpr EdsError notInitialized = 0x0000'0003;
inline constexpr EdsError objectNotReady = 0x0000'A102;
inline constexpr EdsError propertyUnavailable = 0x0000'0050;
// Another program (a desktop volume monitor, a photo importer) holds the
// camera's device, so no session can open until it lets go.
inline constexpr EdsError deviceClaimed = 0x0000'00C0;
}  // namespace result

namespace property {
inline constexpr PropertyId saveTo = 0x0B;
inline constexpr PropertyId whiteBalance = 0x106;
inline constexpr PropertyId isoSpeed = 0x402;
inline constexpr PropertyId av = 0x405;
inline constexpr PropertyId tv = 0x406;
inline constexpr PropertyId availableShots = 0x40A;
inline constexpr PropertyId evfOutputDevice = 0x500;
inline constexpr PropertyId evfMode = 0x501;
}  // namespace property

namespace value {
inline constexpr quint32 saveToHost = 2;
inline constexpr quint32 evfOutputDevicePc = 2;  // a bit of the output-device mask
inline constexpr quint32 evfModeOn = 1;
inline constexpr quint32 evfModeOff = 0;
// What a property reads as when the camera's value stands for no code.
inline constexpr quint32 unknown = 0xFFFF'FFFF;
}  // namespace value

namespace event {
inline constexpr EventId propertyAll = 0x100;
inline constexpr EventId objectAll = 0x200;
inline constexpr EventId objectDirItemRequestTransfer = 0x208;
inline constexpr EventId stateAll = 0x300;
inline constexpr EventId stateShutdown = 0x301;
inline constexpr EventId stateWillSoonShutDown = 0x303;
}  // namespace event

namespace command {
inline constexpr quint32 takePicture = 0;
}

struct Capacity {
  qint32 numberOfFreeClusters = 0;
  qint32 bytesPerSector = 0;
  bool reset = false;
};

struct DirectoryItemInfo {
  quint64 size = 0;
  bool isFolder = false;
  char fileName[256] = {};
};

class CanonSdk {
 public:
  // Handlers return an SDK code; the controller always returns result::ok.
  using PropertyEventHandler = std::function<EdsError(EventId event, PropertyId property, quint32 param)>;
  using StateEventHandler = std::function<EdsError(EventId event, quint32 param)>;
  // `ref` is valid only during the call unless the handler retains it.
  using ObjectEventHandler = std::function<EdsError(EventId event, SdkRef ref)>;

  virtual ~CanonSdk() = default;

  // A stand-in body says so, and the booth's log never reports it as hardware.
  virtual bool isSimulated() const { return false; }

  virtual EdsError initializeSdk() = 0;
  virtual EdsError terminateSdk() = 0;
  // Delivers pending camera events to the registered handlers.
  virtual EdsError getEvent() = 0;

  // The list and the child are new references the caller releases.
  virtual EdsError getCameraList(SdkRef* list) = 0;
  virtual EdsError getChildCount(SdkRef list, quint32* count) = 0;
  virtual EdsError getChildAtIndex(SdkRef list, qint32 index, SdkRef* child) = 0;

  virtual EdsError openSession(SdkRef camera) = 0;
  virtual EdsError closeSession(SdkRef camera) = 0;

  // Both return the new reference count; invalidCount for an invalid reference.
  static constexpr quint32 invalidCount = 0xFFFF'FFFF;
  virtual quint32 retain(SdkRef ref) = 0;
  virtual quint32 release(SdkRef ref) = 0;

  // An empty handler unregisters.
  virtual EdsError setPropertyEventHandler(SdkRef camera, EventId event, PropertyEventHandler handler) = 0;
  virtual EdsError setCameraStateEventHandler(SdkRef camera, EventId event, StateEventHandler handler) = 0;
  virtual EdsError setObjectEventHandler(SdkRef camera, EventId event, ObjectEventHandler handler) = 0;

  // Every property the booth uses holds a 4-byte unsigned value: parameter 0, size 4.
  virtual EdsError getPropertyData(SdkRef camera, PropertyId property, qint32 param, quint32 size, quint32* data) = 0;
  virtual EdsError setPropertyData(SdkRef camera, PropertyId property, qint32 param, quint32 size,
                                   const quint32* data) = 0;

  virtual EdsError setCapacity(SdkRef camera, Capacity capacity) = 0;
  virtual EdsError sendCommand(SdkRef camera, quint32 command, qint32 param) = 0;

  virtual EdsError getDirectoryItemInfo(SdkRef dirItem, DirectoryItemInfo* info) = 0;
  virtual EdsError createMemoryStream(quint64 size, SdkRef* stream) = 0;
  virtual EdsError download(SdkRef dirItem, quint64 size, SdkRef stream) = 0;
  virtual EdsError downloadCancel(SdkRef dirItem) = 0;
  virtual EdsError downloadComplete(SdkRef dirItem) = 0;
  // The pointer stays valid until the stream is released.
  virtual EdsError getPointer(SdkRef stream, const void** pointer) = 0;
  virtual EdsError getLength(SdkRef stream, quint64* length) = 0;

  // A live-view image reads its frame into `stream`.
  virtual EdsError createEvfImageRef(SdkRef stream, SdkRef* evfImage) = 0;
  virtual EdsError downloadEvfImage(SdkRef camera, SdkRef evfImage) = 0;
};

// The 4-byte property helpers every caller writes the same way.
inline EdsError readProperty(CanonSdk& sdk, SdkRef camera, PropertyId property, quint32* value) {
  return sdk.getPropertyData(camera, property, 0, sizeof(quint32), value);
}
inline EdsError writeProperty(CanonSdk& sdk, SdkRef camera, PropertyId property, quint32 value) {
  return sdk.setPropertyData(camera, property, 0, sizeof(quint32), &value);
}

}  // namespace lumora::canon
