/*
 * Plays a camera SDK in memory, so that code written against it can run without a camera.
 * Scripting methods set up bodies, failures and shots; the SDK calls then act on numbered,
 * reference-counted objects and record wrong use for audit. A photo starts in sendCommand as a
 * pending file, becomes a directory item when getEvent has been pumped often enough, and reaches
 * the caller through the object handler, which can download it into a memory stream. Live view
 * instead fills a stream through an image object. One mutex guards the shared state, but handlers
 * run outside it.
 */
#include "platform/canon/SimulatedCanonSdk.h"

#include <cstring>

namespace lumora::canon {

namespace {

// Size of the drawn photos; live-view frames follow evfSize_ instead.
const QSize kShotSize(1536, 1024);

const char* kindName(int kind) {
  // Indexed by the value of Kind, so the order must match the enum and a new kind needs a name
  // here.
  static const char* const names[] = {"camera list", "camera", "directory item", "stream", "live-view image"};
  return names[kind];
}

}  // namespace

SimulatedCanonSdk::SimulatedCanonSdk() {
  plugCamera();
}

SimulatedCanonSdk::~SimulatedCanonSdk() = default;

// --- scripting ---------------------------------------------------------------

int SimulatedCanonSdk::plugCamera() {
  std::lock_guard lock(mutex_);
  Body body;
  // A property missing from this map is answered with propertyUnavailable until something sets it.
  body.properties = {
      {property::saveTo, 1}, {property::availableShots, 999}, {property::isoSpeed, 0x48},     {property::tv, 0x70},
      {property::av, 0x30},  {property::whiteBalance, 0},     {property::evfOutputDevice, 1}, {property::evfMode, 0},
  };
  bodies_.push_back(std::move(body));
  const int index = static_cast<int>(bodies_.size()) - 1;
  // The camera starts with no caller references but is held by the SDK, so it is valid yet doesn't
  // count as a leak. Callers gain their references through getChildAtIndex or retain.
  bodies_[index].camera = newObject(Kind::camera, 0, true, index);
  return index;
}

// Pulls the cable: the session and undelivered photos are gone at once, while the shutdown event
// waits for the next getEvent. The handlers stay so that it can still arrive. The old camera
// reference now lives only as long as callers hold it.
void SimulatedCanonSdk::unplugCamera(int body) {
  std::lock_guard lock(mutex_);
  Body& b = bodies_.at(body);
  b.plugged = false;
  b.sessionOpen = false;
  b.pendingFiles.clear();
  b.pendingStateEvents.push_back(event::stateShutdown);
  objects_.at(b.camera).sdkHeld = false;
}

void SimulatedCanonSdk::replugCamera(int body) {
  std::lock_guard lock(mutex_);
  Body& b = bodies_.at(body);
  b.plugged = true;
  b.sessionOpen = false;
  b.pendingStateEvents.clear();
  b.propertyHandler = {};
  b.stateHandler = {};
  b.objectHandler = {};
  // A returning body gets a new reference. Calls with the old one no longer match body.camera, so
  // they fail even though the body is plugged again; its property values are kept.
  b.camera = newObject(Kind::camera, 0, true, body);
}

void SimulatedCanonSdk::sendStateEvent(EventId event, int body) {
  std::lock_guard lock(mutex_);
  // Delivered by the next getEvent, or dropped there if the body has no state handler by then.
  bodies_.at(body).pendingStateEvents.push_back(event);
}

// The code stays in force until this is called again with result::ok; the same holds for the
// camera list and open-session failures below.
void SimulatedCanonSdk::failInitialize(EdsError code) {
  std::lock_guard lock(mutex_);
  initializeResult_ = code;
}

void SimulatedCanonSdk::failCameraList(EdsError code) {
  std::lock_guard lock(mutex_);
  cameraListResult_ = code;
}

void SimulatedCanonSdk::failOpenSession(EdsError code) {
  std::lock_guard lock(mutex_);
  openSessionResult_ = code;
}

// Each takePicture on an open session uses up one entry. With an error followed by ok, the first
// command fails and the second queues a photo; once the list is empty, commands succeed.
void SimulatedCanonSdk::queueTakePictureResults(const QList<EdsError>& results) {
  std::lock_guard lock(mutex_);
  takePictureResults_ += results;
}

// Applies to the next accepted takePicture only; a command refused by a scripted result leaves it
// waiting. The pumps value is the number of getEvent calls up to delivery, so 1 means the very
// next one.
void SimulatedCanonSdk::setNextShot(ShotOutcome outcome, int pumps) {
  std::lock_guard lock(mutex_);
  nextShotOutcome_ = outcome;
  nextShotPumps_ = pumps;
}

// Passing result::ok lifts an earlier failure for the property.
void SimulatedCanonSdk::setPropertyGetResult(PropertyId property, EdsError code) {
  std::lock_guard lock(mutex_);
  getErrors_[property] = code;
}

void SimulatedCanonSdk::setPropertySetResult(PropertyId property, EdsError code) {
  std::lock_guard lock(mutex_);
  setErrors_[property] = code;
}

// Changes the body directly, without a session and regardless of any scripted set error.
void SimulatedCanonSdk::setPropertyValue(PropertyId property, quint32 value, int body) {
  std::lock_guard lock(mutex_);
  bodies_.at(body).properties[property] = value;
}

quint32 SimulatedCanonSdk::propertyValue(PropertyId property, int body) const {
  std::lock_guard lock(mutex_);
  const auto& properties = bodies_.at(body).properties;
  const auto it = properties.find(property);
  // Zero also stands for a property the body doesn't have.
  return it == properties.end() ? 0 : it->second;
}

// The next count downloads on an open session fail with this code, then frames flow again. These
// failures are used up before any tiny frames.
void SimulatedCanonSdk::failLiveViewDownloads(int count, EdsError code) {
  std::lock_guard lock(mutex_);
  failingEvfDownloads_ = count;
  evfFailure_ = code;
}

void SimulatedCanonSdk::sendTinyLiveViewFrames(int count) {
  std::lock_guard lock(mutex_);
  tinyEvfFrames_ = count;
}

// An empty array goes back to the drawn scene. While a fixed frame is set, the live-view size has
// no effect.
void SimulatedCanonSdk::setLiveViewFrame(const QByteArray& jpeg) {
  std::lock_guard lock(mutex_);
  fixedEvfFrame_ = jpeg;
}

void SimulatedCanonSdk::setLiveViewSize(QSize size) {
  std::lock_guard lock(mutex_);
  evfSize_ = size;
}

int SimulatedCanonSdk::takePictureCommands() const {
  std::lock_guard lock(mutex_);
  return takePictureCommands_;
}

int SimulatedCanonSdk::liveViewFramesServed() const {
  std::lock_guard lock(mutex_);
  return evfFramesServed_;
}

bool SimulatedCanonSdk::isSessionOpen(int body) const {
  std::lock_guard lock(mutex_);
  return bodies_.at(body).sessionOpen;
}

// Lists the misuse recorded so far, then objects that callers still hold, then a missing
// terminateSdk. Ask for it after the code under test has shut down, since references still in
// proper use would be reported as leaks.
QStringList SimulatedCanonSdk::audit() const {
  std::lock_guard lock(mutex_);
  QStringList report = misuse_;
  for (const auto& [ref, object] : objects_)
    if (object.refs > 0)
      report << QStringLiteral("leak: %1 0x%2 still holds %3 reference(s)")
                    .arg(QLatin1String(kindName(int(object.kind))))
                    .arg(ref, 0, 16)
                    .arg(object.refs);
  if (initialized_) report << QStringLiteral("leak: the SDK was never terminated");
  return report;
}

// --- caller checks -------------------------------------------------------------

void SimulatedCanonSdk::checkCaller(const char* call) {
  const auto self = std::this_thread::get_id();
  // The first thread to make an SDK call becomes the expected one. Later calls from another thread
  // are noted but still carried out. The scripting methods don't come through here, so they may
  // run on a different thread.
  if (!callerKnown_) {
    caller_ = self;
    callerKnown_ = true;
  } else if (caller_ != self) {
    misuse_ << QStringLiteral("%1 called off the SDK's queue").arg(QLatin1String(call));
  }
}

// Looks up a live object of the given kind, or records the misuse and returns null. An object is
// live while a caller or the SDK holds it. The caller must already hold the mutex.
SimulatedCanonSdk::Object* SimulatedCanonSdk::find(SdkRef ref, Kind kind, const char* call) {
  const auto it = objects_.find(ref);
  if (it == objects_.end() || (it->second.refs == 0 && !it->second.sdkHeld)) {
    misuse_ << QStringLiteral("%1 used a released or unknown reference 0x%2").arg(QLatin1String(call)).arg(ref, 0, 16);
    return nullptr;
  }
  if (it->second.kind != kind) {
    misuse_ << QStringLiteral("%1 was given a %2 instead of a %3")
                   .arg(QLatin1String(call), QLatin1String(kindName(int(it->second.kind))),
                        QLatin1String(kindName(int(kind))));
    return nullptr;
  }
  return &it->second;
}

// Finds the body behind a camera reference with an open session; failure is written only when the
// result is null. The order decides the error: a bad reference first, then a lost or replaced
// camera, then a closed session.
SimulatedCanonSdk::Body* SimulatedCanonSdk::sessionBody(SdkRef camera, const char* call, EdsError* failure) {
  Object* object = find(camera, Kind::camera, call);
  if (!object) {
    *failure = result::invalidHandle;
    return nullptr;
  }
  Body& body = bodies_.at(object->body);
  // A reference from before a replug differs from body.camera and counts as disconnected.
  if (body.camera != camera || !body.plugged) {
    *failure = result::communicationError;
    return nullptr;
  }
  if (!body.sessionOpen) {
    *failure = result::sessionNotOpen;
    return nullptr;
  }
  return &body;
}

// Runs the action on a body with an open session, holding the mutex throughout. The action must
// therefore not call the public methods, which would lock it again.
template <typename Action>
EdsError SimulatedCanonSdk::onSession(SdkRef camera, const char* call, Action action) {
  std::lock_guard lock(mutex_);
  checkCaller(call);
  EdsError failure = result::ok;
  Body* body = sessionBody(camera, call, &failure);
  return body ? action(*body) : failure;
}

// Like onSession, but for any kind of object and without asking for a session, which is why
// openSession can use it.
template <typename Action>
EdsError SimulatedCanonSdk::onObject(SdkRef ref, Kind kind, const char* call, Action action) {
  std::lock_guard lock(mutex_);
  checkCaller(call);
  Object* object = find(ref, kind, call);
  return object ? action(*object) : result::invalidHandle;
}

SdkRef SimulatedCanonSdk::newObject(Kind kind, int refs, bool sdkHeld, int body) {
  // Numbers only go up and entries stay in the map after release, so a late use of an old
  // reference is recognised instead of hitting a newer object.
  const SdkRef ref = nextRef_++;
  objects_.emplace(ref, Object{kind, refs, sdkHeld, body, {}, kNoRef, false});
  return ref;
}

QByteArray SimulatedCanonSdk::drawShot(int number) const {
  // Turns the shot number into a position from 0 up to but not including 1. A remainder of a
  // quarter of the loop gives 0.25, and the scenes repeat after loopLength shots. The conversion
  // to double keeps the division from rounding down to 0.
  const double phase = double(number % SimulatedScene::loopLength) / SimulatedScene::loopLength;
  return SimulatedScene::encodeJpeg(SimulatedScene::draw(kShotSize, phase));
}

QByteArray SimulatedCanonSdk::drawLiveViewFrame(int number) {
  if (!fixedEvfFrame_.isEmpty()) return fixedEvfFrame_;
  // A live view runs at some twenty frames a second: the scene's loop is
  // drawn and encoded once per size, then only handed out.
  if (!evfScene_ || evfScene_->size() != evfSize_) evfScene_ = std::make_unique<SimulatedScene>(evfSize_, 6);
  return evfScene_->jpegFrame(quint64(number));
}

// --- the SDK -------------------------------------------------------------------

EdsError SimulatedCanonSdk::initializeSdk() {
  std::lock_guard lock(mutex_);
  checkCaller("initializeSdk");
  // A scripted failure leaves initialized_ unset on a first attempt, so getEvent and getCameraList
  // go on answering notInitialized.
  if (initializeResult_ != result::ok) return initializeResult_;
  initialized_ = true;
  return result::ok;
}

EdsError SimulatedCanonSdk::terminateSdk() {
  std::lock_guard lock(mutex_);
  checkCaller("terminateSdk");
  initialized_ = false;
  // Sessions end here, but references held by callers stay counted and still show up in audit.
  for (Body& body : bodies_) body.sessionOpen = false;
  return result::ok;
}

// Works in two steps: under the lock it collects what is due from each body, then it calls the
// handlers with the lock released. Photos and state events reach the caller only through this
// call, so it must be pumped regularly.
EdsError SimulatedCanonSdk::getEvent() {
  // Handlers run without the lock: they call back into the SDK.
  struct Delivery {
    StateEventHandler state;
    EventId event = 0;
    ObjectEventHandler object;
    SdkRef item = kNoRef;
  };
  std::vector<Delivery> deliveries;
  {
    std::lock_guard lock(mutex_);
    checkCaller("getEvent");
    if (!initialized_) return result::notInitialized;
    for (int index = 0; index < int(bodies_.size()); ++index) {
      Body& body = bodies_[index];
      for (EventId event : body.pendingStateEvents)
        if (body.stateHandler) deliveries.push_back({body.stateHandler, event, {}, kNoRef});
      // Cleared with or without a handler, so events don't pile up for one registered later.
      body.pendingStateEvents.clear();
      // Comes after the state events on purpose: an unplugged body has no session any more, yet
      // its shutdown event must go out.
      if (!body.sessionOpen) continue;
      for (auto it = body.pendingFiles.begin(); it != body.pendingFiles.end();) {
        // Counts this pump. A file queued with 3 goes to 2, then 1, and is delivered on the third
        // call, when it reaches 0.
        if (--it->pumpsLeft > 0) {
          ++it;
          continue;
        }
        // Copied first, because erasing the entry ends its life.
        const ShotOutcome outcome = it->outcome;
        it = body.pendingFiles.erase(it);
        if (outcome == ShotOutcome::lost || !body.objectHandler) continue;
        // The item belongs to the SDK during delivery, with no caller references. A handler that
        // wants it after returning has to retain it.
        const SdkRef item = newObject(Kind::dirItem, 0, true, index);
        Object& file = objects_.at(item);
        // A corrupt shot is 65536 equal bytes instead of a JPEG, and doesn't advance the count
        // that picks the drawn scene.
        file.bytes = outcome == ShotOutcome::corrupt ? QByteArray(64 * 1024, '\x5a') : drawShot(++body.shotCount);
        file.downloadFails = outcome == ShotOutcome::downloadFails;
        deliveries.push_back({{}, event::objectDirItemRequestTransfer, body.objectHandler, item});
      }
    }
  }
  // Each entry carries either a state handler or an object handler, so just one of the two
  // branches applies.
  for (const Delivery& delivery : deliveries) {
    if (delivery.state) delivery.state(delivery.event, 0);
    if (delivery.object) {
      delivery.object(delivery.event, delivery.item);
      // Locked again only after the handler has returned. Once the SDK lets go, an item the
      // handler didn't retain is dead, and using it counts as misuse.
      std::lock_guard lock(mutex_);
      objects_.at(delivery.item).sdkHeld = false;
    }
  }
  return result::ok;
}

EdsError SimulatedCanonSdk::getCameraList(SdkRef* list) {
  std::lock_guard lock(mutex_);
  checkCaller("getCameraList");
  if (!initialized_) return result::notInitialized;
  if (cameraListResult_ != result::ok) return cameraListResult_;
  *list = newObject(Kind::cameraList, 1, false);
  return result::ok;
}

EdsError SimulatedCanonSdk::getChildCount(SdkRef list, quint32* count) {
  std::lock_guard lock(mutex_);
  checkCaller("getChildCount");
  if (!find(list, Kind::cameraList, "getChildCount")) return result::invalidHandle;
  *count = 0;
  // Counts the bodies as they are now, not as they were when the list was made, so plugging
  // between calls changes both the count and the indexes.
  for (const Body& body : bodies_) *count += body.plugged ? 1 : 0;
  return result::ok;
}

EdsError SimulatedCanonSdk::getChildAtIndex(SdkRef list, qint32 index, SdkRef* child) {
  std::lock_guard lock(mutex_);
  checkCaller("getChildAtIndex");
  if (!find(list, Kind::cameraList, "getChildAtIndex")) return result::invalidHandle;
  qint32 seen = 0;
  for (const Body& body : bodies_) {
    if (!body.plugged) continue;
    // The index counts plugged bodies only. With the second of three unplugged, index 1 skips it
    // and gives the third.
    if (seen++ == index) {
      // The caller receives a reference of its own and has to release it.
      ++objects_.at(body.camera).refs;
      *child = body.camera;
      return result::ok;
    }
  }
  return result::invalidParameter;
}

EdsError SimulatedCanonSdk::openSession(SdkRef camera) {
  return onObject(camera, Kind::camera, "openSession", [&](Object& object) {
    Body& body = bodies_.at(object.body);
    // An outdated reference or an unplugged body is reported before any scripted failure.
    if (body.camera != camera || !body.plugged) return result::deviceNotFound;
    if (openSessionResult_ != result::ok) return openSessionResult_;
    body.sessionOpen = true;
    return result::ok;
  });
}

// Drops photos not yet delivered and all handlers, so they must be registered again after the next
// openSession. The camera reference itself is unaffected and still has to be released.
EdsError SimulatedCanonSdk::closeSession(SdkRef camera) {
  return onObject(camera, Kind::camera, "closeSession", [&](Object& object) {
    Body& body = bodies_.at(object.body);
    if (body.camera != camera || !body.sessionOpen) return result::sessionNotOpen;
    body.sessionOpen = false;
    body.pendingFiles.clear();
    body.propertyHandler = {};
    body.stateHandler = {};
    body.objectHandler = {};
    return result::ok;
  });
}

quint32 SimulatedCanonSdk::retain(SdkRef ref) {
  std::lock_guard lock(mutex_);
  checkCaller("retain");
  const auto it = objects_.find(ref);
  // An object held only by the SDK may be retained; this is how a handler keeps a new directory
  // item.
  if (it == objects_.end() || (it->second.refs == 0 && !it->second.sdkHeld)) {
    misuse_ << QStringLiteral("retain of a released or unknown reference 0x%1").arg(ref, 0, 16);
    return invalidCount;
  }
  return quint32(++it->second.refs);
}

quint32 SimulatedCanonSdk::release(SdkRef ref) {
  std::lock_guard lock(mutex_);
  checkCaller("release");
  const auto it = objects_.find(ref);
  // Being held by the SDK doesn't help here: a caller can only give back references it has taken.
  if (it == objects_.end() || it->second.refs == 0) {
    misuse_ << QStringLiteral("over-release of reference 0x%1").arg(ref, 0, 16);
    return invalidCount;
  }
  Object& object = it->second;
  if (--object.refs == 0 && !object.sdkHeld) {
    object.bytes.clear();
    // The last release of an image returns the reference it took on its stream. A stream with 1
    // rises to 2 when the image is made, falls to 1 when the caller releases it, and to 0 here.
    // The count is changed directly because release() would lock the mutex again.
    if (object.kind == Kind::evfImage && object.stream != kNoRef) --objects_.at(object.stream).refs;
  }
  return quint32(object.refs);
}

EdsError SimulatedCanonSdk::setPropertyEventHandler(SdkRef camera, EventId, PropertyEventHandler handler) {
  return onSession(camera, "setPropertyEventHandler", [&](Body& body) {
    body.propertyHandler = std::move(handler);
    return result::ok;
  });
}

// The event filter is ignored, so the handler gets each state event queued for the body. A new
// handler replaces the old one, and registering needs an open session.
EdsError SimulatedCanonSdk::setCameraStateEventHandler(SdkRef camera, EventId, StateEventHandler handler) {
  return onSession(camera, "setCameraStateEventHandler", [&](Body& body) {
    body.stateHandler = std::move(handler);
    return result::ok;
  });
}

EdsError SimulatedCanonSdk::setObjectEventHandler(SdkRef camera, EventId, ObjectEventHandler handler) {
  return onSession(camera, "setObjectEventHandler", [&](Body& body) {
    body.objectHandler = std::move(handler);
    return result::ok;
  });
}

EdsError SimulatedCanonSdk::getPropertyData(SdkRef camera, PropertyId property, qint32, quint32 size, quint32* data) {
  return onSession(camera, "getPropertyData", [&](Body& body) {
    // Values are exactly one quint32; a different size is refused before the scripted errors are
    // looked at.
    if (size != sizeof(quint32)) return result::invalidParameter;
    if (const auto error = getErrors_.find(property); error != getErrors_.end() && error->second != result::ok)
      return error->second;
    const auto it = body.properties.find(property);
    if (it == body.properties.end()) return result::propertyUnavailable;
    *data = it->second;
    return result::ok;
  });
}

EdsError SimulatedCanonSdk::setPropertyData(SdkRef camera, PropertyId property, qint32, quint32 size,
                                            const quint32* data) {
  return onSession(camera, "setPropertyData", [&](Body& body) {
    if (size != sizeof(quint32)) return result::invalidParameter;
    if (const auto error = setErrors_.find(property); error != setErrors_.end() && error->second != result::ok)
      return error->second;
    // Stored without a check against a list of allowed values, and a property the body lacked is
    // added.
    body.properties[property] = *data;
    return result::ok;
  });
}

EdsError SimulatedCanonSdk::setCapacity(SdkRef camera, Capacity capacity) {
  return onSession(camera, "setCapacity", [&](Body& body) {
    if (capacity.bytesPerSector <= 0 || capacity.numberOfFreeClusters <= 0) return result::invalidParameter;
    // Assumes 8 MiB per photo: 262144 clusters of 512 bytes make 128 MiB, hence 16 shots. The
    // product is taken in 64 bits because two large 32-bit values would overflow, and the result
    // is capped at 9999.
    const qint64 shots = qint64(capacity.numberOfFreeClusters) * capacity.bytesPerSector / (8 * 1024 * 1024);
    body.properties[property::availableShots] = quint32(qMin<qint64>(shots, 9999));
    return result::ok;
  });
}

EdsError SimulatedCanonSdk::sendCommand(SdkRef camera, quint32 command, qint32) {
  return onSession(camera, "sendCommand", [&](Body& body) {
    if (command != command::takePicture) return result::invalidParameter;
    // Counted before the scripted result is read, so refused commands are included.
    ++takePictureCommands_;
    if (!takePictureResults_.isEmpty()) {
      const EdsError scripted = takePictureResults_.takeFirst();
      if (scripted != result::ok) return scripted;
    }
    body.pendingFiles.push_back({nextShotPumps_, nextShotOutcome_});
    // The scripted outcome is spent; later shots are normal again and arrive at the next pump.
    nextShotOutcome_ = ShotOutcome::delivered;
    nextShotPumps_ = 1;
    return result::ok;
  });
}

EdsError SimulatedCanonSdk::getDirectoryItemInfo(SdkRef dirItem, DirectoryItemInfo* info) {
  return onObject(dirItem, Kind::dirItem, "getDirectoryItemInfo", [&](Object& item) {
    // The full size of the photo, which the caller can use for both the stream and the download.
    info->size = quint64(item.bytes.size());
    info->isFolder = false;
    std::strncpy(info->fileName, "IMG_0001.JPG", sizeof(info->fileName) - 1);
    return result::ok;
  });
}

EdsError SimulatedCanonSdk::createMemoryStream(quint64 size, SdkRef* stream) {
  std::lock_guard lock(mutex_);
  checkCaller("createMemoryStream");
  *stream = newObject(Kind::stream, 1, false);
  // Only reserves room: the stream's length stays 0 until something is downloaded into it.
  objects_.at(*stream).bytes.reserve(qsizetype(size));
  return result::ok;
}

EdsError SimulatedCanonSdk::download(SdkRef dirItem, quint64 size, SdkRef stream) {
  std::lock_guard lock(mutex_);
  checkCaller("download");
  // Both references are looked up before either is tested, so that two bad ones are both recorded.
  Object* item = find(dirItem, Kind::dirItem, "download");
  Object* target = find(stream, Kind::stream, "download");
  if (!item || !target) return result::invalidHandle;
  if (item->downloadFails) return result::communicationError;
  // Replaces what the stream held and takes at most size bytes: asking for 100 of 65536 gives the
  // first 100, asking for more gives the whole photo.
  target->bytes = item->bytes.left(qsizetype(size));
  return result::ok;
}

EdsError SimulatedCanonSdk::downloadCancel(SdkRef dirItem) {
  std::lock_guard lock(mutex_);
  checkCaller("downloadCancel");
  // Only the reference is checked; the item and the stream keep their contents.
  return find(dirItem, Kind::dirItem, "downloadCancel") ? result::ok : result::invalidHandle;
}

EdsError SimulatedCanonSdk::downloadComplete(SdkRef dirItem) {
  std::lock_guard lock(mutex_);
  checkCaller("downloadComplete");
  return find(dirItem, Kind::dirItem, "downloadComplete") ? result::ok : result::invalidHandle;
}

// The pointer leads into the stream's own bytes, so it holds only until the next download into
// that stream or its last release. An empty stream gives null.
EdsError SimulatedCanonSdk::getPointer(SdkRef stream, const void** pointer) {
  return onObject(stream, Kind::stream, "getPointer", [&](Object& object) {
    *pointer = object.bytes.isEmpty() ? nullptr : object.bytes.constData();
    return result::ok;
  });
}

EdsError SimulatedCanonSdk::getLength(SdkRef stream, quint64* length) {
  return onObject(stream, Kind::stream, "getLength", [&](Object& object) {
    *length = quint64(object.bytes.size());
    return result::ok;
  });
}

EdsError SimulatedCanonSdk::createEvfImageRef(SdkRef stream, SdkRef* evfImage) {
  return onObject(stream, Kind::stream, "createEvfImageRef", [&](Object& target) {
    ++target.refs;  // the image keeps its stream until it is released
    *evfImage = newObject(Kind::evfImage, 1, false);
    // This link tells downloadEvfImage where to write and release which stream to give back.
    objects_.at(*evfImage).stream = stream;
    return result::ok;
  });
}

EdsError SimulatedCanonSdk::downloadEvfImage(SdkRef camera, SdkRef evfImage) {
  std::lock_guard lock(mutex_);
  checkCaller("downloadEvfImage");
  EdsError failure = result::ok;
  Body* body = sessionBody(camera, "downloadEvfImage", &failure);
  // Looked up even when the session check failed, so a bad image reference is still recorded; the
  // session error is the one returned.
  Object* image = find(evfImage, Kind::evfImage, "downloadEvfImage");
  if (!body) return failure;
  if (!image) return result::invalidHandle;
  // Scripted failures come before the live-view check, so they are used up even while live view is
  // off.
  if (failingEvfDownloads_ > 0) {
    --failingEvfDownloads_;
    return evfFailure_;
  }
  // The mode must match exactly, but the output is tested as a bit, so other outputs may be
  // switched on as well.
  if (body->properties[property::evfMode] != value::evfModeOn ||
      !(body->properties[property::evfOutputDevice] & value::evfOutputDevicePc))
    return result::objectNotReady;
  Object& stream = objects_.at(image->stream);
  if (tinyEvfFrames_ > 0) {
    --tinyEvfFrames_;
    // Stands for a frame too small to be a picture; it isn't counted in evfFramesServed_.
    stream.bytes = QByteArray(200, '\0');
  } else {
    // The counter also picks the picture, so the first drawn frame is number 1 and successive
    // frames move through the scene.
    stream.bytes = drawLiveViewFrame(++evfFramesServed_);
  }
  return result::ok;
}

}  // namespace lumora::canon
