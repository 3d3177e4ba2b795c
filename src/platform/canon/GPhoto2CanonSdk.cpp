/*
 * Turns reference-based camera calls into libgphoto2 calls and the library's results back into
 * EdsError codes. Camera lists, cameras, files, streams and live-view images are reference-counted
 * entries of one map. openSession must succeed before handlers, properties, shooting or live view
 * work, because these check session_ first. A shot goes from sendCommand to a later getEvent,
 * which hands a directory item to the object handler; getDirectoryItemInfo or download then
 * fetches its bytes. An I/O failure sets deviceGone_, and from then on property, shooting and
 * preview calls fail at once with communicationError until the session is closed or another is
 * opened.
 */
#include "platform/canon/GPhoto2CanonSdk.h"

#include "core/Log.h"

#include <gphoto2/gphoto2-port-result.h>
#include <gphoto2/gphoto2-result.h>

#include <cstring>

namespace lumora::canon {

namespace {

// The pump shares the camera queue with every other call: each wait is short,
// and one pump takes a bounded number of events.
constexpr int kEventWaitMs = 10;
// With 10 ms per wait, one pump asks for at most 80 ms of waiting, and an idle one ends after its
// first timeout. Raising either number makes the other calls on the queue wait longer.
constexpr int kMaxEventsPerPump = 8;

// Pairs each supported property with the name of its configuration widget. A property without an
// entry here never gets into widgets_, so getPropertyData and setPropertyData answer
// propertyUnavailable for it.
const std::map<PropertyId, QString>& widgetNames() {
  static const std::map<PropertyId, QString> names = {
      {property::isoSpeed, QStringLiteral("iso")},
      {property::tv, QStringLiteral("shutterspeed")},
      {property::av, QStringLiteral("aperture")},
      {property::whiteBalance, QStringLiteral("whitebalance")},
      {property::availableShots, QStringLiteral("availableshots")},
      {property::saveTo, QStringLiteral("capturetarget")},
      {property::evfMode, QStringLiteral("evfmode")},
      {property::evfOutputDevice, QStringLiteral("output")},
  };
  return names;
}

// The live-view switches: the preview capture switches the viewfinder by
// itself, so a value the body cannot take is kept here instead of refused.
bool isLiveViewSwitch(PropertyId property) {
  return property == property::evfMode || property == property::evfOutputDevice;
}

// Properties a body may lack without the booth losing anything, kept here
// instead: the live-view switches, and SaveTo (without a capture-target
// choice the body's files still come through "file added" events).
bool isKeptWithoutWidget(PropertyId property) {
  return isLiveViewSwitch(property) || property == property::saveTo;
}

// The port failures that mean the camera is no longer there (cable pulled,
// camera switched off).
bool isIoFailure(int code) {
  switch (code) {
    case GP_ERROR_IO:
    case GP_ERROR_IO_INIT:
    case GP_ERROR_IO_READ:
    case GP_ERROR_IO_WRITE:
    case GP_ERROR_IO_UPDATE:
    case GP_ERROR_IO_USB_CLEAR_HALT:
    case GP_ERROR_IO_USB_FIND:
      return true;
    default:
      return false;
  }
}

// The caller chooses `busy` because a busy camera is reported differently by call: triggerCapture
// passes takePictureNotReady, while property, event and download calls pass
// takePictureFocusFailed. A claimed or locked port is kept apart from the I/O failures so that
// openingFailed can name the program holding it. Codes not listed, such as
// GP_ERROR_BAD_PARAMETERS, end as internalError.
EdsError mapped(int code, EdsError busy) {
  if (code >= GP_OK) return result::ok;
  if (code == GP_ERROR_CAMERA_BUSY) return busy;
  if (code == GP_ERROR_IO_USB_CLAIM || code == GP_ERROR_IO_LOCK) return result::deviceClaimed;
  if (isIoFailure(code)) return result::communicationError;
  if (code == GP_ERROR_MODEL_NOT_FOUND || code == GP_ERROR_UNKNOWN_PORT) return result::deviceNotFound;
  return result::internalError;
}

bool isCanon(const GPhoto2Camera& camera) {
  return camera.model.startsWith(QLatin1String("Canon"), Qt::CaseInsensitive);
}

// Judges by the extension alone, in either case: "IMG_0001.JPG" passes and "IMG_0001.CR2" does
// not.
bool isJpeg(const QString& name) {
  return name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ||
         name.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive);
}

}  // namespace

GPhoto2CanonSdk::GPhoto2CanonSdk(std::unique_ptr<GPhoto2> library) : library_(std::move(library)) {}

GPhoto2CanonSdk::~GPhoto2CanonSdk() {
  if (session_ != kNoRef) closeLibrarySession();
}

// --- references ----------------------------------------------------------------

GPhoto2CanonSdk::Object* GPhoto2CanonSdk::find(SdkRef ref, Kind kind) {
  // A reference of the wrong kind counts as not found, so a stream passed as a camera gives
  // invalidHandle. The returned pointer stays good while other objects are added, since std::map
  // does not move its nodes, but not past the erasure of its own object.
  const auto it = objects_.find(ref);
  return it != objects_.end() && it->second.kind == kind ? &it->second : nullptr;
}

SdkRef GPhoto2CanonSdk::newObject(Object object) {
  // The number of an erased object is not given back, so a stale reference is simply not found
  // instead of reaching a newer object.
  const SdkRef ref = nextRef_++;
  objects_.emplace(ref, std::move(object));
  return ref;
}

quint32 GPhoto2CanonSdk::retain(SdkRef ref) {
  const auto it = objects_.find(ref);
  if (it == objects_.end()) return invalidCount;
  return quint32(++it->second.refs);
}

quint32 GPhoto2CanonSdk::release(SdkRef ref) {
  const auto it = objects_.find(ref);
  if (it == objects_.end() || it->second.refs == 0) return invalidCount;
  const int refs = --it->second.refs;
  // An item still being delivered stays in the map at zero references; deliverFileAdded erases it
  // once the handler has returned.
  if (refs > 0 || it->second.sdkHeld) return quint32(refs);
  // Moved out before the erase because the steps below still need its kind and stream, and the
  // nested release changes the same map. Dropping the last reference to the session's camera ends
  // the session even without closeSession, and a live-view image gives back the reference it took
  // on its stream.
  const Object gone = std::move(it->second);
  objects_.erase(it);
  if (gone.kind == Kind::camera && ref == session_) closeLibrarySession();
  if (gone.kind == Kind::evfImage) release(gone.stream);
  return 0;
}

// --- SDK and camera list -----------------------------------------------------------

EdsError GPhoto2CanonSdk::initializeSdk() {
  return result::ok;
}

EdsError GPhoto2CanonSdk::terminateSdk() {
  if (session_ != kNoRef) closeLibrarySession();
  return result::ok;
}

EdsError GPhoto2CanonSdk::getCameraList(SdkRef* list) {
  QList<GPhoto2Camera> cameras;
  if (const int code = library_->autodetect(&cameras); code < GP_OK) return mapped(code, result::internalError);
  // With no Canon connected the call still succeeds, and the list has a count of 0.
  cameras.removeIf([](const GPhoto2Camera& camera) { return !isCanon(camera); });
  Object found(Kind::cameraList);
  found.cameras = cameras;
  *list = newObject(std::move(found));
  return result::ok;
}

EdsError GPhoto2CanonSdk::getChildCount(SdkRef list, quint32* count) {
  const Object* cameras = find(list, Kind::cameraList);
  if (!cameras) return result::invalidHandle;
  *count = quint32(cameras->cameras.size());
  return result::ok;
}

EdsError GPhoto2CanonSdk::getChildAtIndex(SdkRef list, qint32 index, SdkRef* child) {
  const Object* cameras = find(list, Kind::cameraList);
  if (!cameras) return result::invalidHandle;
  if (index < 0 || index >= cameras->cameras.size()) return result::invalidParameter;
  const GPhoto2Camera& camera = cameras->cameras.at(index);
  // The same camera keeps one reference, as the SDK hands out.
  for (auto& [ref, object] : objects_) {
    // Model and port must both match. The kind is tested first because first() needs a non-empty
    // list, which a camera list may not have. Asking twice for one camera gives the same reference
    // with a count of 2, so it takes two releases.
    if (object.kind == Kind::camera && object.cameras.first() == camera) {
      ++object.refs;
      *child = ref;
      return result::ok;
    }
  }
  Object object(Kind::camera);
  object.cameras = {camera};
  *child = newObject(std::move(object));
  return result::ok;
}

// --- session -------------------------------------------------------------------

bool GPhoto2CanonSdk::isSession(SdkRef camera) const {
  // Without a session, session_ is itself kNoRef, so the first test keeps kNoRef from passing as
  // the open camera.
  return camera != kNoRef && camera == session_;
}

EdsError GPhoto2CanonSdk::sessionResult(int gphoto2Result, EdsError busy) {
  // Only the first I/O failure of a session logs and queues the shutdown. Later ones find
  // deviceGone_ set and are just mapped, so the state handler hears of the loss once.
  if (isIoFailure(gphoto2Result) && !deviceGone_) {
    logLine(QStringLiteral("🔌 Canon: l'appareil photo ne répond plus (gphoto2 %1).").arg(gphoto2Result));
    deviceGone_ = true;
    shutdownPending_ = true;
  }
  return mapped(gphoto2Result, busy);
}

EdsError GPhoto2CanonSdk::openSession(SdkRef camera) {
  const Object* object = find(camera, Kind::camera);
  if (!object) return result::invalidHandle;
  if (isSession(camera)) return result::ok;
  // One camera per process: libgphoto2 is not safe across two.
  if (session_ != kNoRef) closeLibrarySession();
  const GPhoto2Camera address = object->cameras.first();
  const int code = library_->openCamera(address);
  if (code < GP_OK) return openingFailed(address, code);
  session_ = camera;
  // The flags are reset before learnChoices, not after: a camera lost while its widgets are being
  // read sets deviceGone_ and shutdownPending_ again, and a later reset would swallow that
  // shutdown event.
  deviceGone_ = false;
  shutdownPending_ = false;
  captureToHost_ = false;
  learnChoices();
  return result::ok;
}

EdsError GPhoto2CanonSdk::openingFailed(const GPhoto2Camera& address, int code) {
  const EdsError error = mapped(code, result::internalError);
  if (error == result::deviceClaimed) {
    const QStringList holders = library_->portHolders(address.port);
    logLine(QStringLiteral(
                "❌ Canon: l'appareil photo est déjà pris par un autre programme (%1). Fermez-le, ou "
                "masquez le moniteur de volumes gvfs-gphoto2-volume-monitor sur la borne (voir docs/3-camera.md).")
                .arg(holders.isEmpty() ? QStringLiteral("programme inconnu") : holders.join(QStringLiteral(", "))));
    return error;
  }
  logLine(QStringLiteral("⚠️ Canon: gphoto2 n'ouvre pas %1 sur %2 (gphoto2 %3).")
              .arg(address.model, address.port)
              .arg(code));
  // A port that fails at init has no camera behind it.
  return error == result::communicationError ? result::deviceNotFound : error;
}

// Records for each widget whether this camera has it, and teaches choices_ its list of values. A
// widget that cannot be read does not fail the session; it is marked absent and named in one log
// line at the end.
void GPhoto2CanonSdk::learnChoices() {
  QStringList missing;
  for (const auto& [property, name] : widgetNames()) {
    GPhoto2Widget widget;
    const int code = library_->readWidget(name, &widget);
    // The mapped result is not needed here; the call is made so that an I/O failure marks the
    // device as gone.
    sessionResult(code, result::takePictureFocusFailed);
    widgets_[property] = {name, code >= GP_OK};
    if (code < GP_OK) {
      missing << name;
      continue;
    }
    // The shot counter is a plain number that getPropertyData parses itself, so it has no choices
    // to learn.
    if (property != property::availableShots) choices_.learn(property, widget.choices);
  }
  if (!missing.isEmpty())
    logLine(
        QStringLiteral("⚠️ Canon: réglages absents de ce boîtier : %1").arg(missing.join(QStringLiteral(", "))));
}

EdsError GPhoto2CanonSdk::closeSession(SdkRef camera) {
  if (!isSession(camera)) return result::sessionNotOpen;
  closeLibrarySession();
  return result::ok;
}

// Forgets everything that belongs to one session, handlers included, so they must be set again
// after the next openSession. Entries in objects_ stay: callers still hold references to them and
// must release them as usual.
void GPhoto2CanonSdk::closeLibrarySession() {
  library_->closeCamera();
  session_ = kNoRef;
  deviceGone_ = false;
  shutdownPending_ = false;
  captureToHost_ = false;
  widgets_.clear();
  localValues_.clear();
  choices_.clear();
  stateHandler_ = {};
  objectHandler_ = {};
}

EdsError GPhoto2CanonSdk::setPropertyEventHandler(SdkRef camera, EventId, PropertyEventHandler) {
  // The booth's handler does nothing with property events; none are delivered.
  return isSession(camera) ? result::ok : result::sessionNotOpen;
}

EdsError GPhoto2CanonSdk::setCameraStateEventHandler(SdkRef camera, EventId, StateEventHandler handler) {
  if (!isSession(camera)) return result::sessionNotOpen;
  stateHandler_ = std::move(handler);
  return result::ok;
}

EdsError GPhoto2CanonSdk::setObjectEventHandler(SdkRef camera, EventId, ObjectEventHandler handler) {
  if (!isSession(camera)) return result::sessionNotOpen;
  objectHandler_ = std::move(handler);
  return result::ok;
}

// --- events --------------------------------------------------------------------

EdsError GPhoto2CanonSdk::getEvent() {
  if (session_ != kNoRef && !deviceGone_) {
    for (int taken = 0; taken < kMaxEventsPerPump; ++taken) {
      GPhoto2Event event;
      const int code = library_->waitForEvent(kEventWaitMs, &event);
      // Any error ends the pump, a busy camera included, and the next pump tries again. After an
      // I/O failure the shutdown event goes out below, in this same call.
      if (sessionResult(code, result::takePictureFocusFailed) != result::ok) break;
      if (event.kind == GPhoto2Event::Kind::timeout) break;
      if (event.kind == GPhoto2Event::Kind::fileAdded) deliverFileAdded(event);
    }
  }
  if (shutdownPending_) {
    // Cleared before the handler runs, so a handler that pumps events again does not get the
    // shutdown a second time.
    shutdownPending_ = false;
    // A copy: the handler may end the session it belongs to.
    if (const StateEventHandler handler = stateHandler_) handler(event::stateShutdown, 0);
  }
  return result::ok;
}

void GPhoto2CanonSdk::deliverFileAdded(const GPhoto2Event& event) {
  if (!isJpeg(event.name)) {
    // A RAW twin of the JPEG would be announced as a shot of its own and fail to decode.
    logLine(QStringLiteral("⚠️ Canon: fichier %1 ignoré (pas un JPEG).").arg(event.name));
    // Only a file bound for the host is deleted, since nobody will download it and it would keep
    // taking up the camera's memory. With captureToHost_ false it is left where it is.
    if (captureToHost_) sessionResult(library_->deleteFile(event.folder, event.name), result::internalError);
    return;
  }
  if (!objectHandler_) return;
  // Starts with no references but held by the delivery. A handler that wants the file later must
  // retain it; if it does, the count is 1 afterwards and the item lives on, otherwise it is erased
  // below. The hold also keeps the lookup after the handler valid when the handler retains and
  // releases in one go.
  Object file(Kind::dirItem, 0, true);
  file.folder = event.folder;
  file.name = event.name;
  const SdkRef item = newObject(std::move(file));
  const ObjectEventHandler handler = objectHandler_;
  handler(event::objectDirItemRequestTransfer, item);
  const auto it = objects_.find(item);
  it->second.sdkHeld = false;
  if (it->second.refs == 0) objects_.erase(it);
}

// --- properties ------------------------------------------------------------------

EdsError GPhoto2CanonSdk::getPropertyData(SdkRef camera, PropertyId property, qint32, quint32 size, quint32* data) {
  if (size != sizeof(quint32)) return result::invalidParameter;
  if (!isSession(camera)) return result::sessionNotOpen;
  if (deviceGone_) return result::communicationError;
  const auto widget = widgets_.find(property);
  if (widget == widgets_.end()) return result::propertyUnavailable;
  if (!widget->second.present) {
    if (!isKeptWithoutWidget(property)) return result::propertyUnavailable;
    *data = localValues_[property];
    return result::ok;
  }
  GPhoto2Widget read;
  const int code = library_->readWidget(widget->second.name, &read);
  if (code < GP_OK) {
    const EdsError error = sessionResult(code, result::takePictureFocusFailed);
    // A failure with no closer mapping concerns this one setting and not the session, so it is
    // reported as propertyUnavailable. Busy and communication errors pass through unchanged.
    return error == result::internalError ? result::propertyUnavailable : error;
  }
  if (property == property::availableShots) {
    bool ok = false;
    const uint shots = read.value.trimmed().toUInt(&ok);
    if (!ok) return result::propertyUnavailable;
    *data = shots;
    return result::ok;
  }
  *data = choices_.codeFor(property, read.value);
  // Gives back what setPropertyData kept for a live-view switch when the camera's own text has no
  // code. A text that does have a code wins over the kept value.
  if (*data == value::unknown && localValues_.count(property)) *data = localValues_[property];
  return result::ok;
}

EdsError GPhoto2CanonSdk::setPropertyData(SdkRef camera, PropertyId property, qint32, quint32 size,
                                          const quint32* data) {
  if (size != sizeof(quint32)) return result::invalidParameter;
  if (!isSession(camera)) return result::sessionNotOpen;
  if (deviceGone_) return result::communicationError;
  const auto widget = widgets_.find(property);
  if (widget == widgets_.end() || property == property::availableShots) return result::propertyUnavailable;
  if (!widget->second.present) {
    if (!isKeptWithoutWidget(property)) return result::propertyUnavailable;
    localValues_[property] = *data;
    return result::ok;
  }
  // Only values the camera offers, or any known value for a widget without a list, give a choice.
  // Without one, a live-view switch is kept locally and reported as set, while any other property
  // is refused with invalidParameter.
  const std::optional<QString> choice = choices_.choiceFor(property, *data);
  if (!choice && isLiveViewSwitch(property)) {
    localValues_[property] = *data;
    return result::ok;
  }
  if (!choice) return result::invalidParameter;
  const int code = library_->writeWidget(widget->second.name, *choice);
  if (code < GP_OK) {
    const EdsError error = sessionResult(code, result::takePictureFocusFailed);
    return error == result::internalError ? result::propertyUnavailable : error;
  }
  // Set only after the camera has accepted the target, because this flag lets deliverFileAdded and
  // downloadComplete delete files from the camera.
  if (property == property::saveTo) captureToHost_ = *data == value::saveToHost;
  return result::ok;
}

EdsError GPhoto2CanonSdk::setCapacity(SdkRef camera, Capacity) {
  // The library reports the host's room to the camera by itself.
  return isSession(camera) ? result::ok : result::sessionNotOpen;
}

// --- shooting and download ---------------------------------------------------------

EdsError GPhoto2CanonSdk::sendCommand(SdkRef camera, quint32 command, qint32) {
  if (command != command::takePicture) return result::invalidParameter;
  if (!isSession(camera)) return result::sessionNotOpen;
  if (deviceGone_) return result::communicationError;
  return sessionResult(library_->triggerCapture(), result::takePictureNotReady);
}

EdsError GPhoto2CanonSdk::getDirectoryItemInfo(SdkRef dirItem, DirectoryItemInfo* info) {
  Object* item = find(dirItem, Kind::dirItem);
  if (!item) return result::invalidHandle;
  // The library has no partial download: the file comes into memory here, once.
  if (!item->downloaded) {
    // Bytes fetched earlier are still served after the camera is gone. A failed download leaves
    // `downloaded` false, so the next call tries again.
    if (deviceGone_) return result::communicationError;
    const int code = library_->downloadFile(item->folder, item->name, &item->bytes);
    if (code < GP_OK) return sessionResult(code, result::takePictureFocusFailed);
    item->downloaded = true;
  }
  info->size = quint64(item->bytes.size());
  info->isFolder = false;
  const QByteArray name = item->name.toUtf8();
  std::strncpy(info->fileName, name.constData(), sizeof(info->fileName) - 1);
  return result::ok;
}

EdsError GPhoto2CanonSdk::createMemoryStream(quint64 size, SdkRef* stream) {
  Object object(Kind::stream);
  // The size only reserves room and sets no limit: getLength reports 0 until a download or a
  // live-view frame fills the stream.
  object.bytes.reserve(qsizetype(size));
  *stream = newObject(std::move(object));
  return result::ok;
}

EdsError GPhoto2CanonSdk::download(SdkRef dirItem, quint64 size, SdkRef stream) {
  Object* target = find(stream, Kind::stream);
  if (!find(dirItem, Kind::dirItem) || !target) return result::invalidHandle;
  // Makes sure the file is in memory, so download also works when getDirectoryItemInfo was not
  // called before.
  DirectoryItemInfo info;
  if (const EdsError error = getDirectoryItemInfo(dirItem, &info); error != result::ok) return error;
  // A size beyond the end gives the whole file, and a smaller one its first bytes: 100 of a
  // 250-byte file leaves 100 in the stream. Earlier contents are replaced.
  target->bytes = find(dirItem, Kind::dirItem)->bytes.left(qsizetype(size));
  return result::ok;
}

EdsError GPhoto2CanonSdk::downloadCancel(SdkRef dirItem) {
  // Nothing is left half-read: a failed download read nothing.
  return find(dirItem, Kind::dirItem) ? result::ok : result::invalidHandle;
}

EdsError GPhoto2CanonSdk::downloadComplete(SdkRef dirItem) {
  const Object* item = find(dirItem, Kind::dirItem);
  if (!item) return result::invalidHandle;
  // Shots kept in the camera's RAM stay there until deleted; the card's copy is the guest's.
  if (!captureToHost_ || session_ == kNoRef || deviceGone_) return result::ok;
  // Deletes only the camera's copy; the item's bytes and any stream filled from them stay usable.
  const int code = library_->deleteFile(item->folder, item->name);
  if (code < GP_OK)
    logLine(QStringLiteral(
                "⚠️ Canon: la copie de %1 dans la mémoire de l'appareil n'a pas pu être effacée (gphoto2 %2).")
                .arg(item->name)
                .arg(code));
  return sessionResult(code, result::takePictureFocusFailed);
}

EdsError GPhoto2CanonSdk::getPointer(SdkRef stream, const void** pointer) {
  // The pointer handed out reaches into the stream's own bytes, so it holds only until the stream
  // is filled again or released. An empty stream gives a null pointer with an ok result.
  const Object* object = find(stream, Kind::stream);
  if (!object) return result::invalidHandle;
  *pointer = object->bytes.isEmpty() ? nullptr : object->bytes.constData();
  return result::ok;
}

EdsError GPhoto2CanonSdk::getLength(SdkRef stream, quint64* length) {
  const Object* object = find(stream, Kind::stream);
  if (!object) return result::invalidHandle;
  *length = quint64(object->bytes.size());
  return result::ok;
}

// --- live view -----------------------------------------------------------------

EdsError GPhoto2CanonSdk::createEvfImageRef(SdkRef stream, SdkRef* evfImage) {
  Object* target = find(stream, Kind::stream);
  if (!target) return result::invalidHandle;
  ++target->refs;  // the image keeps its stream until it is released
  Object image(Kind::evfImage);
  image.stream = stream;
  *evfImage = newObject(std::move(image));
  return result::ok;
}

EdsError GPhoto2CanonSdk::downloadEvfImage(SdkRef camera, SdkRef evfImage) {
  const Object* image = find(evfImage, Kind::evfImage);
  if (!image) return result::invalidHandle;
  if (!isSession(camera)) return result::sessionNotOpen;
  if (deviceGone_) return result::communicationError;
  QByteArray jpeg;
  const int code = library_->capturePreview(&jpeg);
  if (code < GP_OK) return sessionResult(code, result::takePictureFocusFailed);
  // The stream is written only after a successful preview, so a failed one leaves the previous
  // frame in place. Each new frame replaces the last.
  find(image->stream, Kind::stream)->bytes = std::move(jpeg);
  return result::ok;
}

}  // namespace lumora::canon
