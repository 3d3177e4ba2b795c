#pragma once

#include "core/SerialQueue.h"
#include "platform/sony/SonySdk.h"

#include <QList>
#include <QStringList>

#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace lumora::sony {

// A Sony body in software, behind the SDK interface. One camera may sit on
// USB, and any address answers over Ethernet. Tests script what the real
// body does to the booth: empty or failing scans per attempt, a refused
// pairing, transport adapters that do not load, a camera that goes away. A
// confirmed connection is reported on the body's own event thread, as the real
// SDK does.
//
// It also checks its caller: every call from one thread, the SDK started
// before use and released at the end with no connection left open, no camera
// entry used after its list was released, no list or entry leaked. Scripting
// and observation may be called from any thread.
class SimulatedSonySdk final : public SonySdk {
 public:
  struct ScanResult {
    CrError code = result::ok;
    int cameras = 0;
  };
  struct EthernetInfo {
    quint32 model = 0;
    quint32 ipv4 = 0;
    MacAddress mac{};
    quint8 sshSupport = 0;
  };
  struct ConnectRequest {
    QString model;
    OpenMode mode = OpenMode::remote;
    ReconnectSetting reconnect = ReconnectSetting::off;
  };

  static constexpr quint32 kConnectionVersion = 3;

  // One camera on USB that accepts the pairing: the preset `make run` uses.
  SimulatedSonySdk();
  ~SimulatedSonySdk() override;

  // --- scripting -----------------------------------------------------------
  // The camera on USB, by model name; an empty name unplugs it.
  void setUsbCamera(const QString& model);
  // Results of the next scans, in order; afterwards a scan finds the USB camera.
  void queueScanResults(const QList<ScanResult>& results);
  // Every connect is refused with `code` (ok accepts again).
  void refuseConnections(CrError code);
  void failEthernetInfo(CrError code);
  void failInit();
  void failTransportLoad(Transport transport, const QString& reason);
  // The cameras of the open connections go away with `code`.
  void dropConnections(quint32 code);
  void sendWarning(quint32 code);
  void sendError(quint32 code);
  // Returns once every device event sent so far has been delivered.
  void waitForEvents();

  // --- observation ---------------------------------------------------------
  QList<quint8> scans() const;  // the scan time of each scan, in order
  QList<ConnectRequest> connectRequests() const;
  std::optional<EthernetInfo> lastEthernetInfo() const;
  int disconnectCount() const;
  int openConnectionCount() const;
  bool isRunning() const;
  QStringList transportsLoaded() const;
  // Every misuse seen so far, plus a line per object still held. Empty when
  // the caller behaved and released everything.
  QStringList audit() const;

  // --- the SDK -------------------------------------------------------------
  bool isSimulated() const override { return true; }
  bool loadTransport(Transport transport, QString* error) override;
  bool init(quint32 logType) override;
  quint32 sdkVersion() override;
  bool release() override;
  CrError enumCameraObjects(ObjectRef* list, quint8 scanSeconds) override;
  quint32 cameraCount(ObjectRef list) override;
  ObjectRef cameraAt(ObjectRef list, quint32 index) override;
  void releaseCameraList(ObjectRef list) override;
  QByteArray modelName(ObjectRef camera) override;
  CrError createEthernetCameraInfo(ObjectRef* camera, quint32 model, quint32 ipv4, MacAddress mac,
                                   quint8 sshSupport) override;
  void releaseCameraInfo(ObjectRef camera) override;
  CrError connect(ObjectRef camera, DeviceCallback* callback, DeviceHandle* handle, OpenMode mode,
                  ReconnectSetting reconnect) override;
  CrError disconnect(DeviceHandle handle) override;

 private:
  enum class Kind { list, listEntry, ethernetEntry };
  struct Object {
    Kind kind;
    QString model;
    ObjectRef list = kNoRef;  // the list a list entry belongs to
    QList<ObjectRef> entries;
  };
  struct Connection {
    DeviceCallback* callback = nullptr;
    bool cameraPresent = true;
  };
  enum class Event { connected, disconnected, warning, error };

  void checkCaller(const char* call);
  bool checkRunning(const char* call);
  Object* find(ObjectRef ref, const char* call);
  ObjectRef newObject(Object object);
  void dropObject(ObjectRef ref);
  // Queues one event for a connection on the event thread; the mutex is held.
  void post(DeviceHandle handle, Event event, quint32 code);

  mutable std::mutex mutex_;
  // Held while a callback runs, so disconnect() waits for one in flight.
  std::mutex deliveryMutex_;
  std::thread::id caller_;
  bool callerKnown_ = false;
  bool running_ = false;
  QStringList misuse_;

  std::map<ObjectRef, Object> objects_;
  ObjectRef nextRef_ = 0x100;
  std::map<DeviceHandle, Connection> connections_;
  DeviceHandle nextHandle_ = 0x5000;

  QString usbModel_;
  QList<ScanResult> scanResults_;
  CrError connectResult_ = result::ok;
  CrError ethernetInfoResult_ = result::ok;
  bool initFails_ = false;
  std::map<Transport, QString> transportFailures_;

  QList<quint8> scans_;
  QList<ConnectRequest> connectRequests_;
  std::optional<EthernetInfo> lastEthernetInfo_;
  int disconnects_ = 0;
  QStringList transportsLoaded_;

  // Last member: its thread stops before the state it delivers from goes away.
  SerialQueue events_{QStringLiteral("com.sony.sdk.events")};
};

}  // namespace lumora::sony
