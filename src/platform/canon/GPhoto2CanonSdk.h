#pragma once

#include "platform/canon/CanonSdk.h"
#include "platform/canon/GPhoto2.h"
#include "platform/canon/GPhoto2ChoiceResolver.h"

#include <map>
#include <memory>

namespace lumora::canon {

// A real Canon EOS on USB behind the SDK interface, through libgphoto2: the
// camera list by autodetection, the session by camera init and exit, the
// shutter by trigger-capture, files announced by the camera's "file added"
// events and downloaded into memory, live-view frames by preview capture, and
// the properties by single configuration widgets whose choices are mapped to
// the SDK's value codes when the session opens.
//
// Errors: a busy camera gives the take-picture busy codes; an I/O failure
// means the camera is gone: the call fails with communicationError and the
// next pump delivers one shutdown event; a device another program holds
// gives deviceClaimed and a log line naming the holder. Capacity and
// download cancel have no equivalent in the library and succeed.
//
// Like the SDK it stands for, it is not thread-safe: every call from one queue.
class GPhoto2CanonSdk final : public CanonSdk {
 public:
  explicit GPhoto2CanonSdk(std::unique_ptr<GPhoto2> library);
  ~GPhoto2CanonSdk() override;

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
    explicit Object(Kind kind, int refs = 1, bool sdkHeld = false) : kind(kind), refs(refs), sdkHeld(sdkHeld) {}
    Kind kind;
    int refs;
    bool sdkHeld;                  // alive while the SDK delivers it to a handler
    QList<GPhoto2Camera> cameras;  // a camera list's cameras; a camera's own address
    QString folder;                // a directory item's file on the camera
    QString name;
    bool downloaded = false;  // a directory item's bytes are in `bytes`
    QByteArray bytes;         // a stream's contents, a directory item's file
    SdkRef stream = kNoRef;   // the stream a live-view image fills
  };
  // What the camera of the open session does with a property.
  struct Widget {
    QString name;
    bool present = false;
  };

  Object* find(SdkRef ref, Kind kind);
  SdkRef newObject(Object object);
  bool isSession(SdkRef camera) const;
  // The result of a library call on the open session, with an I/O failure
  // turned into the one shutdown event of the session.
  EdsError sessionResult(int gphoto2Result, EdsError busy);
  // The error of a session that did not open, with the operator's log line.
  EdsError openingFailed(const GPhoto2Camera& address, int code);
  void learnChoices();
  void closeLibrarySession();
  void deliverFileAdded(const GPhoto2Event& event);

  std::unique_ptr<GPhoto2> library_;
  std::map<SdkRef, Object> objects_;
  SdkRef nextRef_ = 0x1000;

  SdkRef session_ = kNoRef;
  bool deviceGone_ = false;
  bool shutdownPending_ = false;
  bool captureToHost_ = false;
  std::map<PropertyId, Widget> widgets_;
  // Values of the properties a body may lack: the live-view switches, SaveTo.
  std::map<PropertyId, quint32> localValues_;
  GPhoto2ChoiceResolver choices_;
  StateEventHandler stateHandler_;
  ObjectEventHandler objectHandler_;
};

}  // namespace lumora::canon
