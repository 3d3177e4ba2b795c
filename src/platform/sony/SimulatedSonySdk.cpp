/*
 * Stands in for a camera SDK in memory: it plays scripted answers, records what its client asks
 * for and notes misuse for audit() to report. Cameras and lists are numbered objects in objects_,
 * open sessions are handles in connections_, and callbacks leave through post(). mutex_ guards the
 * state; deliveryMutex_ is held during a callback and, where both are needed, is taken first. The
 * client calls init() before it scans, connects or disconnects, and has to give back the lists and
 * Ethernet entries it received.
 */
#include "platform/sony/SimulatedSonySdk.h"

namespace lumora::sony {

namespace {

// Packs 1, 14 and 0 into the bytes from the top down: 0x010E0000.
constexpr quint32 kVersion = (1u << 24) | (14u << 16) | (0u << 8);

// The index is the integer value of Kind and is not range-checked, so the names must keep the
// order of its enumerators.
const char* kindName(int kind) {
  static const char* const names[] = {"camera list", "camera entry", "Ethernet camera entry"};
  return names[kind];
}

}  // namespace

SimulatedSonySdk::SimulatedSonySdk() : usbModel_(QStringLiteral("ILCE-7M4")) {}

SimulatedSonySdk::~SimulatedSonySdk() {
  // A client that never disconnected must not be called back from here on.
  std::lock_guard delivery(deliveryMutex_);
  // Same lock order as post(): a running callback ends first, and one that comes later finds no
  // connection.
  std::lock_guard lock(mutex_);
  connections_.clear();
}

// --- scripting ---------------------------------------------------------------

void SimulatedSonySdk::setUsbCamera(const QString& model) {
  std::lock_guard lock(mutex_);
  usbModel_ = model;
}

void SimulatedSonySdk::queueScanResults(const QList<ScanResult>& results) {
  std::lock_guard lock(mutex_);
  // Results add up and are used one per scan, oldest first; once they run out, usbModel_ decides
  // again.
  scanResults_ += results;
}

void SimulatedSonySdk::refuseConnections(CrError code) {
  std::lock_guard lock(mutex_);
  // Stays in force for later connects until it is set again; result::ok lets them through.
  connectResult_ = code;
}

void SimulatedSonySdk::failEthernetInfo(CrError code) {
  std::lock_guard lock(mutex_);
  ethernetInfoResult_ = code;
}

void SimulatedSonySdk::failInit() {
  std::lock_guard lock(mutex_);
  initFails_ = true;
}

void SimulatedSonySdk::failTransportLoad(Transport transport, const QString& reason) {
  std::lock_guard lock(mutex_);
  transportFailures_[transport] = reason;
}

void SimulatedSonySdk::dropConnections(quint32 code) {
  std::lock_guard lock(mutex_);
  for (auto& [handle, connection] : connections_) {
    // A dropped connection stays in connections_, so the client still has to disconnect it, and a
    // second drop sends it nothing.
    if (!connection.cameraPresent) continue;
    connection.cameraPresent = false;
    post(handle, Event::disconnected, code);
  }
}

void SimulatedSonySdk::sendWarning(quint32 code) {
  std::lock_guard lock(mutex_);
  for (const auto& [handle, connection] : connections_)
    if (connection.cameraPresent) post(handle, Event::warning, code);
}

void SimulatedSonySdk::sendError(quint32 code) {
  std::lock_guard lock(mutex_);
  for (const auto& [handle, connection] : connections_)
    if (connection.cameraPresent) post(handle, Event::error, code);
}

void SimulatedSonySdk::waitForEvents() {
  events_.sync([] {});
}

// --- observation ---------------------------------------------------------------

QList<quint8> SimulatedSonySdk::scans() const {
  std::lock_guard lock(mutex_);
  return scans_;
}

QList<SimulatedSonySdk::ConnectRequest> SimulatedSonySdk::connectRequests() const {
  std::lock_guard lock(mutex_);
  return connectRequests_;
}

std::optional<SimulatedSonySdk::EthernetInfo> SimulatedSonySdk::lastEthernetInfo() const {
  std::lock_guard lock(mutex_);
  return lastEthernetInfo_;
}

int SimulatedSonySdk::disconnectCount() const {
  std::lock_guard lock(mutex_);
  return disconnects_;
}

int SimulatedSonySdk::openConnectionCount() const {
  std::lock_guard lock(mutex_);
  return int(connections_.size());
}

bool SimulatedSonySdk::isRunning() const {
  std::lock_guard lock(mutex_);
  return running_;
}

QStringList SimulatedSonySdk::transportsLoaded() const {
  std::lock_guard lock(mutex_);
  return transportsLoaded_;
}

QStringList SimulatedSonySdk::audit() const {
  std::lock_guard lock(mutex_);
  // Works on a copy of misuse_, so asking twice does not double the report. Entries go with their
  // list, so one forgotten list of three cameras is one leak line, not four.
  QStringList report = misuse_;
  for (const auto& [ref, object] : objects_)
    if (object.kind != Kind::listEntry)
      report << QStringLiteral("leak: %1 0x%2 was never released")
                    .arg(QLatin1String(kindName(int(object.kind))))
                    .arg(ref, 0, 16);
  if (running_) report << QStringLiteral("leak: the SDK was never released");
  return report;
}

// --- caller checks -------------------------------------------------------------

void SimulatedSonySdk::checkCaller(const char* call) {
  const auto self = std::this_thread::get_id();
  // The first SDK call claims its thread as the client's; a call from another is noted but still
  // carried out. The scripting and observation methods skip this check, so they neither claim a
  // thread nor count as misuse.
  if (!callerKnown_) {
    caller_ = self;
    callerKnown_ = true;
  } else if (caller_ != self) {
    misuse_ << QStringLiteral("%1 called from another thread than the SDK's client").arg(QLatin1String(call));
  }
}

// Notes the misuse and returns the state; a caller may stop on false, as connect() does, or go on,
// as cameraCount() does.
bool SimulatedSonySdk::checkRunning(const char* call) {
  checkCaller(call);
  if (!running_) misuse_ << QStringLiteral("%1 called while the SDK is not running").arg(QLatin1String(call));
  return running_;
}

SimulatedSonySdk::Object* SimulatedSonySdk::find(ObjectRef ref, const char* call) {
  const auto it = objects_.find(ref);
  if (it == objects_.end()) {
    misuse_ << QStringLiteral("%1 used a released or unknown object 0x%2").arg(QLatin1String(call)).arg(ref, 0, 16);
    return nullptr;
  }
  return &it->second;
}

ObjectRef SimulatedSonySdk::newObject(Object object) {
  // References count up instead of being reused, so find() can tell a released object from a live
  // one.
  const ObjectRef ref = nextRef_++;
  objects_.emplace(ref, std::move(object));
  return ref;
}

void SimulatedSonySdk::dropObject(ObjectRef ref) {
  const auto it = objects_.find(ref);
  if (it == objects_.end()) return;
  // Entries go first, while the list that names them still exists; the client has no call to
  // release them one by one.
  for (const ObjectRef entry : it->second.entries) objects_.erase(entry);
  objects_.erase(it);
}

void SimulatedSonySdk::post(DeviceHandle handle, Event event, quint32 code) {
  events_.async([this, handle, event, code] {
    // Held through the callback, so that disconnect() and release() on another thread wait for it
    // to finish.
    std::lock_guard delivery(deliveryMutex_);
    DeviceCallback* callback = nullptr;
    {
      // Only the lookup needs mutex_; this scope frees it before the callback, which can then call
      // methods that lock mutex_ alone. An event for a connection closed in the meantime is
      // dropped.
      std::lock_guard lock(mutex_);
      const auto it = connections_.find(handle);
      if (it == connections_.end()) return;
      callback = it->second.callback;
    }
    switch (event) {
      case Event::connected:
        callback->onConnected(code);
        break;
      case Event::disconnected:
        callback->onDisconnected(code);
        break;
      case Event::warning:
        callback->onWarning(code);
        break;
      case Event::error:
        callback->onError(code);
        break;
    }
  });
}

// --- the SDK -------------------------------------------------------------------

bool SimulatedSonySdk::loadTransport(Transport transport, QString* error) {
  std::lock_guard lock(mutex_);
  checkCaller("loadTransport");
  const auto failure = transportFailures_.find(transport);
  // A scripted failure repeats on each try and leaves transportsLoaded_ as it was; error may be
  // null.
  if (failure != transportFailures_.end()) {
    if (error) *error = failure->second;
    return false;
  }
  transportsLoaded_ << (transport == Transport::usb ? QStringLiteral("usb") : QStringLiteral("ip"));
  return true;
}

bool SimulatedSonySdk::init(quint32 logType) {
  std::lock_guard lock(mutex_);
  checkCaller("init");
  if (logType != 0) misuse_ << QStringLiteral("init asked for log type %1").arg(logType);
  // A second init is noted, yet still returns true unless failInit() was called.
  if (running_) misuse_ << QStringLiteral("init called twice");
  if (initFails_) return false;
  running_ = true;
  return true;
}

quint32 SimulatedSonySdk::sdkVersion() {
  std::lock_guard lock(mutex_);
  checkCaller("sdkVersion");
  return kVersion;
}

bool SimulatedSonySdk::release() {
  std::lock_guard delivery(deliveryMutex_);
  std::lock_guard lock(mutex_);
  if (!checkRunning("release")) return false;
  // Connections still open are noted and then closed without a disconnected event. Objects stay in
  // objects_, so the client can still release them afterwards; otherwise they show up as leaks.
  for (const auto& [handle, connection] : connections_)
    misuse_ << QStringLiteral("release left connection 0x%1 open").arg(handle, 0, 16);
  connections_.clear();
  running_ = false;
  return true;
}

CrError SimulatedSonySdk::enumCameraObjects(ObjectRef* list, quint8 scanSeconds) {
  std::lock_guard lock(mutex_);
  if (!checkRunning("enumCameraObjects")) return result::notInitialized;
  if (!list) {
    misuse_ << QStringLiteral("enumCameraObjects was given no list to fill");
    return result::invalidParameter;
  }
  *list = kNoRef;
  scans_ << scanSeconds;
  ScanResult scan{result::ok, usbModel_.isEmpty() ? 0 : 1};
  if (!scanResults_.isEmpty()) scan = scanResults_.takeFirst();
  // A good scan that finds no camera returns ok with the list left at kNoRef, so the client has to
  // check both.
  if (scan.code != result::ok || scan.cameras == 0) return scan.code;
  // A scripted scan can find cameras while no USB model is set; they then get this one.
  const QString model = usbModel_.isEmpty() ? QStringLiteral("ILCE-7M4") : usbModel_;
  *list = newObject({Kind::list, {}, kNoRef, {}});
  for (int index = 0; index < scan.cameras; ++index) {
    const ObjectRef entry = newObject({Kind::listEntry, model, *list, {}});
    objects_.at(*list).entries << entry;
  }
  return result::ok;
}

quint32 SimulatedSonySdk::cameraCount(ObjectRef list) {
  std::lock_guard lock(mutex_);
  checkRunning("cameraCount");
  const Object* object = find(list, "cameraCount");
  return object && object->kind == Kind::list ? quint32(object->entries.size()) : 0;
}

ObjectRef SimulatedSonySdk::cameraAt(ObjectRef list, quint32 index) {
  std::lock_guard lock(mutex_);
  checkRunning("cameraAt");
  const Object* object = find(list, "cameraAt");
  // Valid indexes run from 0 to cameraCount() - 1; one past the end gives kNoRef and is not noted
  // as misuse.
  if (!object || object->kind != Kind::list || index >= quint32(object->entries.size())) return kNoRef;
  return object->entries.at(index);
}

void SimulatedSonySdk::releaseCameraList(ObjectRef list) {
  std::lock_guard lock(mutex_);
  checkCaller("releaseCameraList");
  const Object* object = find(list, "releaseCameraList");
  if (!object) return;
  if (object->kind != Kind::list) {
    misuse_ << QStringLiteral("releaseCameraList was given a %1").arg(QLatin1String(kindName(int(object->kind))));
    return;
  }
  dropObject(list);
}

QByteArray SimulatedSonySdk::modelName(ObjectRef camera) {
  std::lock_guard lock(mutex_);
  checkRunning("modelName");
  const Object* object = find(camera, "modelName");
  return object ? object->model.toUtf8() : QByteArray();
}

CrError SimulatedSonySdk::createEthernetCameraInfo(ObjectRef* camera, quint32 model, quint32 ipv4, MacAddress mac,
                                                   quint8 sshSupport) {
  std::lock_guard lock(mutex_);
  if (!checkRunning("createEthernetCameraInfo")) return result::notInitialized;
  if (!camera) {
    misuse_ << QStringLiteral("createEthernetCameraInfo was given no entry to fill");
    return result::invalidParameter;
  }
  *camera = kNoRef;
  // Kept before the scripted refusal, so lastEthernetInfo() shows failed attempts as well.
  lastEthernetInfo_ = EthernetInfo{model, ipv4, mac, sshSupport};
  if (ethernetInfoResult_ != result::ok) return ethernetInfoResult_;
  *camera = newObject({Kind::ethernetEntry, QStringLiteral("ILCE-7M4"), kNoRef, {}});
  return result::ok;
}

void SimulatedSonySdk::releaseCameraInfo(ObjectRef camera) {
  std::lock_guard lock(mutex_);
  checkCaller("releaseCameraInfo");
  const Object* object = find(camera, "releaseCameraInfo");
  if (!object) return;
  if (object->kind != Kind::ethernetEntry) {
    misuse_ << QStringLiteral("releaseCameraInfo was given a %1").arg(QLatin1String(kindName(int(object->kind))));
    return;
  }
  dropObject(camera);
}

CrError SimulatedSonySdk::connect(ObjectRef camera, DeviceCallback* callback, DeviceHandle* handle, OpenMode mode,
                                  ReconnectSetting reconnect) {
  std::lock_guard lock(mutex_);
  if (!checkRunning("connect")) return result::notInitialized;
  const Object* object = find(camera, "connect");
  if (!object) return result::invalidHandle;
  if (!callback || !handle) {
    misuse_ << QStringLiteral("connect was given no callback or no handle to fill");
    return result::invalidParameter;
  }
  // Recorded once the arguments pass, so a scripted refusal is listed too, but a call without a
  // callback is not.
  connectRequests_ << ConnectRequest{object->model, mode, reconnect};
  if (connectResult_ != result::ok) return connectResult_;
  *handle = nextHandle_++;
  connections_[*handle] = Connection{callback, true};
  // The delivery looks the handle up under mutex_, which is held until connect() returns, so it
  // finds the connection in place.
  post(*handle, Event::connected, kConnectionVersion);
  return result::ok;
}

CrError SimulatedSonySdk::disconnect(DeviceHandle handle) {
  // Taken first so that a callback running on another thread ends before the connection goes;
  // events still queued for the handle then find nothing to call.
  std::lock_guard delivery(deliveryMutex_);
  std::lock_guard lock(mutex_);
  if (!checkRunning("disconnect")) return result::notInitialized;
  // Only a handle that was open counts towards disconnectCount(); disconnecting it a second time
  // is misuse.
  if (connections_.erase(handle) == 0) {
    misuse_ << QStringLiteral("disconnect was given an unknown handle 0x%1").arg(handle, 0, 16);
    return result::invalidHandle;
  }
  ++disconnects_;
  return result::ok;
}

}  // namespace lumora::sony
