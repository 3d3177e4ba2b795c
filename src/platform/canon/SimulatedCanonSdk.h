#pragma once

#include "platform/canon/CanonSdk.h"
#include "platform/scene/SimulatedScene.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QStringList>

#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace lumora::canon {

// A Canon body in software, behind the SDK interface. It shoots real JPEGs and
// streams live-view JPEGs drawn with QImage (each carries its own counter), and
// tests script its misbehaviour: busy shutter, late, lost or corrupt files,
// live-view failure runs and tiny frames, shutdown events, unplug and replug.
//
// It also checks its caller the way the real SDK would punish it: every call
// must come from the thread of the first call, no call may use a released
// reference, and a ledger of references reports over-releases at once and
// leaks in audit(). Scripting methods may be called from any thread.
class SimulatedCanonSdk final : public CanonSdk {
 public:
  // What happens to the file of the next successful take-picture command.
  enum class ShotOutcome {
    delivered,      // announced, downloads and decodes
    lost,           // never announced
    corrupt,        // announced and downloads, but the bytes are not an image
    downloadFails,  // announced, the download call fails
  };

  // One camera plugged in: the preset `make run` uses.
  SimulatedCanonSdk();
  ~SimulatedCanonSdk() override;

  // --- scripting -----------------------------------------------------------
  // Bodies are numbered in plugging order; the SDK lists plugged bodies in that order.
  int plugCamera();
  // The camera goes away: its pending shutdown event (0x301) is still delivered
  // by the next pump, and later calls on its reference fail.
  void unplugCamera(int body = 0);
  // The body comes back under a new reference, with no session.
  void replugCamera(int body = 0);
  // Queued for the next pump, as the camera's state event.
  void sendStateEvent(EventId event, int body = 0);

  void failInitialize(EdsError code);
  void failCameraList(EdsError code);
  void failOpenSession(EdsError code);
  // Results of the next take-picture commands, in order; afterwards they succeed.
  void queueTakePictureResults(const QList<EdsError>& results);
  // The next shot's file; it is announced after `pumps` event pumps.
  void setNextShot(ShotOutcome outcome, int pumps = 1);
  // Persistent result of reading or writing one property (ok clears it).
  void setPropertyGetResult(PropertyId property, EdsError code);
  void setPropertySetResult(PropertyId property, EdsError code);
  void setPropertyValue(PropertyId property, quint32 value, int body = 0);
  quint32 propertyValue(PropertyId property, int body = 0) const;
  // The next `count` live-view downloads fail with `code`.
  void failLiveViewDownloads(int count, EdsError code);
  // The next `count` live-view frames are only a few bytes long.
  void sendTinyLiveViewFrames(int count);
  // Serves these bytes as every live-view frame instead of drawing one.
  void setLiveViewFrame(const QByteArray& jpeg);
  void setLiveViewSize(QSize size);

  // --- observation ---------------------------------------------------------
  int takePictureCommands() const;
  int liveViewFramesServed() const;
  bool isSessionOpen(int body = 0) const;
  // Every misuse seen so far, plus a line per reference still held. Empty
  // when the caller behaved and released everything.
  QStringList audit() const;

  // --- the SDK -------------------------------------------------------------
  bool isSimulated() const override { return true; }
  EdsError initializeSdk() override;
  EdsError terminateSdk() override;
  EdsError getEvent() override;
  EdsError getCameraList(SdkRef* list) override;
  EdsError getChildCount(SdkRef list, quint32* count) override;
  EdsError getChildAtIndex(SdkRef list, qint32 index, SdkRef* child) override;
  EdsError openSession(SdkRef camera) override;
  EdsError closeSession(SdkRef camera) override;
  quint32 retain(SdkRef ref) override;
  quint32 release(SdkRef ref) override;
  EdsError setPropertyEventHandler(SdkRef camera, EventId event, PropertyEventHandler handler) override;
  EdsError setCameraStateEventHandler(SdkRef camera, EventId event, StateEventHandler handler) override;
  EdsError setObjectEventHandler(SdkRef camera, EventId event, ObjectEventHandler handler) override;
  EdsError getPropertyData(SdkRef camera, PropertyId property, qint32 param, quint32 size, quint32* data) override;
  EdsError setPropertyData(SdkRef camera, PropertyId property, qint32 param, quint32 size,
                           const quint32* data) override;
  EdsError setCapacity(SdkRef camera, Capacity capacity) override;
  EdsError sendCommand(SdkRef camera, quint32 command, qint32 param) override;
  EdsError getDirectoryItemInfo(SdkRef dirItem, DirectoryItemInfo* info) override;
  EdsError createMemoryStream(quint64 size, SdkRef* stream) override;
  EdsError download(SdkRef dirItem, quint64 size, SdkRef stream) override;
  EdsError downloadCancel(SdkRef dirItem) override;
  EdsError downloadComplete(SdkRef dirItem) override;
  EdsError getPointer(SdkRef stream, const void** pointer) override;
  EdsError getLength(SdkRef stream, quint64* length) override;
  EdsError createEvfImageRef(SdkRef stream, SdkRef* evfImage) override;
  EdsError downloadEvfImage(SdkRef camera, SdkRef evfImage) override;

 private:
  enum class Kind { cameraList, camera, dirItem, stream, evfImage };
  struct Object {
    Kind kind;
    int refs = 0;          // references the caller holds
    bool sdkHeld = false;  // the SDK keeps the object alive by itself
    int body = -1;
    QByteArray bytes;  // a stream's contents, a directory item's file
    SdkRef stream = kNoRef;
    bool downloadFails = false;
  };
  struct PendingFile {
    int pumpsLeft;
    ShotOutcome outcome;
  };
  struct Body {
    SdkRef camera = kNoRef;
    bool plugged = true;
    bool sessionOpen = false;
    std::map<PropertyId, quint32> properties;
    PropertyEventHandler propertyHandler;
    StateEventHandler stateHandler;
    ObjectEventHandler objectHandler;
    std::vector<EventId> pendingStateEvents;
    std::vector<PendingFile> pendingFiles;
    int shotCount = 0;
  };

  void checkCaller(const char* call);
  Object* find(SdkRef ref, Kind kind, const char* call);
  Body* sessionBody(SdkRef camera, const char* call, EdsError* failure);
  // Runs `action` on the body whose session `camera` is, under the lock.
  template <typename Action>
  EdsError onSession(SdkRef camera, const char* call, Action action);
  template <typename Action>
  EdsError onObject(SdkRef ref, Kind kind, const char* call, Action action);
  SdkRef newObject(Kind kind, int refs, bool sdkHeld, int body = -1);
  QByteArray drawShot(int number) const;
  QByteArray drawLiveViewFrame(int number);

  mutable std::mutex mutex_;
  std::thread::id caller_;
  bool callerKnown_ = false;
  bool initialized_ = false;
  std::map<SdkRef, Object> objects_;
  SdkRef nextRef_ = 0x1000;
  std::vector<Body> bodies_;
  QStringList misuse_;

  EdsError initializeResult_ = result::ok;
  EdsError cameraListResult_ = result::ok;
  EdsError openSessionResult_ = result::ok;
  QList<EdsError> takePictureResults_;
  ShotOutcome nextShotOutcome_ = ShotOutcome::delivered;
  int nextShotPumps_ = 1;
  std::map<PropertyId, EdsError> getErrors_;
  std::map<PropertyId, EdsError> setErrors_;
  int failingEvfDownloads_ = 0;
  EdsError evfFailure_ = result::ok;
  int tinyEvfFrames_ = 0;
  QByteArray fixedEvfFrame_;
  QSize evfSize_{960, 640};
  std::unique_ptr<SimulatedScene> evfScene_;
  int takePictureCommands_ = 0;
  int evfFramesServed_ = 0;
};

}  // namespace lumora::canon
