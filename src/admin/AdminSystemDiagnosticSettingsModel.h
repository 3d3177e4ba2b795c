#pragma once

#include "cloud/CloudSyncManager.h"
#include "core/UserDefaults.h"
#include "devices/canon/CanonCameraManager.h"
#include "devices/sony/SonyCameraManager.h"
#include "devices/webcam/LiveViewManager.h"
#include "settings/AppSettings.h"
#include "supervision/SystemMonitor.h"

#include <QImage>
#include <QObject>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

namespace lumora {

class AuthManager;
class PrintManager;
struct PrintResult;

// The health dashboard: live processor and memory load while it is on
// screen, free space on the media volume, cloud, camera and printers, test
// shots and test pages, and the event's scheduled shutdown. Every action
// reports what became of it through one alert.
class AdminSystemDiagnosticSettingsModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString processorTitle READ processorTitle NOTIFY monitorChanged)
  Q_PROPERTY(double cpuUsage READ cpuUsage NOTIFY monitorChanged)
  Q_PROPERTY(QString cpuText READ cpuText NOTIFY monitorChanged)
  Q_PROPERTY(bool cpuHigh READ cpuHigh NOTIFY monitorChanged)
  Q_PROPERTY(double ramRatio READ ramRatio NOTIFY monitorChanged)
  Q_PROPERTY(QString ramText READ ramText NOTIFY monitorChanged)
  Q_PROPERTY(bool ramHigh READ ramHigh NOTIFY monitorChanged)
  Q_PROPERTY(QString freeDiskSpace READ freeDiskSpace NOTIFY diskChanged)
  Q_PROPERTY(bool isLowDiskSpace READ isLowDiskSpace NOTIFY diskChanged)
  Q_PROPERTY(bool cloudOnline READ cloudOnline NOTIFY servicesChanged)
  Q_PROPERTY(bool cloudSessionEnded READ cloudSessionEnded NOTIFY servicesChanged)
  Q_PROPERTY(bool cloudWithoutAccount READ cloudWithoutAccount NOTIFY servicesChanged)
  Q_PROPERTY(QString cameraValue READ cameraValue NOTIFY servicesChanged)
  Q_PROPERTY(bool cameraReady READ cameraReady NOTIFY servicesChanged)
  // Two {key, icon, title, value, configured}: the 10x15 and the 5x15 printer.
  Q_PROPERTY(QVariantList printerRows READ printerRows NOTIFY configChanged)
  Q_PROPERTY(bool enableScheduledShutdown READ enableScheduledShutdown NOTIFY configChanged)
  Q_PROPERTY(int shutdownHour READ shutdownHour NOTIFY configChanged)
  Q_PROPERTY(int shutdownMinute READ shutdownMinute NOTIFY configChanged)
  Q_PROPERTY(bool showsControllerCards READ showsControllerCards NOTIFY controllerChanged)
  Q_PROPERTY(bool showAlert READ showAlert NOTIFY alertChanged)
  Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged)

 public:
  using AvailableBytes = std::function<std::optional<qint64>(const QString& path)>;

  struct Collaborators {
    AppSettings& settings;
    UserDefaults& defaults;
    CanonCameraManager& canon;
    SonyCameraManager& sony;
    LiveViewManager& webcam;
    CloudSyncManager& cloud;
    PrintManager& printing;
    // A fresh monitor for each visit: its first figures come at once.
    std::function<std::unique_ptr<SystemMonitor>()> makeMonitor;
    // The active event's media folder, whose volume the captures fill.
    std::function<QString()> mediaFolder;
    AvailableBytes availableBytes = &volumeAvailableBytes;
    // Who is signed in; none where no guest session can open.
    AuthManager* auth = nullptr;
  };

  static constexpr double cpuThreshold = 80.0;
  static constexpr double ramThreshold = 0.85;
  static constexpr double lowDiskGigabytes = 10.0;
  static constexpr int testPageWidth = 1200;
  static constexpr int testPageHeight = 1800;

  explicit AdminSystemDiagnosticSettingsModel(Collaborators collaborators, QObject* parent = nullptr);
  ~AdminSystemDiagnosticSettingsModel() override;

  // Bytes free to the booth on the volume that holds `path` (its nearest
  // existing folder); none when the system cannot say.
  static std::optional<qint64> volumeAvailableBytes(const QString& path);
  // The test sheet: white with a 10-pixel grey band inside each edge.
  static QImage testPage();

  QString processorTitle() const;
  double cpuUsage() const { return monitor_ ? monitor_->cpuUsage() : 0; }
  QString cpuText() const;
  bool cpuHigh() const { return cpuUsage() > cpuThreshold; }
  double ramRatio() const;
  QString ramText() const;
  bool ramHigh() const { return ramRatio() > ramThreshold; }
  QString freeDiskSpace() const { return freeDiskSpace_; }
  bool isLowDiskSpace() const { return isLowDiskSpace_; }
  bool cloudOnline() const { return c_.cloud.isOnline(); }
  // No account's session: nothing leaves before a new sign-in. A guest
  // booth has no account to sign in again: its cloud is simply unused.
  bool cloudSessionEnded() const { return c_.cloud.waitsForSignIn() && !cloudWithoutAccount(); }
  bool cloudWithoutAccount() const;
  QString cameraValue() const;
  bool cameraReady() const;
  QVariantList printerRows() const;
  bool enableScheduledShutdown() const { return config().enableScheduledShutdown; }
  int shutdownHour() const;
  int shutdownMinute() const;
  bool showsControllerCards() const;
  bool showAlert() const { return showAlert_; }
  QString alertMessage() const { return alertMessage_; }
  bool isOpen() const { return monitor_ != nullptr; }

  // The section came on screen: a new monitor and a clean slate. Leaving
  // releases the monitor; answers to a past visit's actions are dropped.
  Q_INVOKABLE void open();
  Q_INVOKABLE void close();

  Q_INVOKABLE void calculateDiskSpace();
  Q_INVOKABLE void triggerPopup(const QString& message);
  Q_INVOKABLE void dismissAlert();

  // Shoots with the event's camera, or says why it cannot.
  Q_INVOKABLE void testPhoto();
  // One test sheet to the printer of a printer row ("10x15" or "5x15").
  Q_INVOKABLE void testPrint(const QString& row);

  Q_INVOKABLE void setEnableScheduledShutdown(bool on);
  Q_INVOKABLE void setScheduledShutdownTime(int hour, int minute);

 signals:
  void monitorChanged();
  void diskChanged();
  void servicesChanged();
  void configChanged();
  void controllerChanged();
  void alertChanged();

 private:
  const EventConfig& config() const { return c_.settings.activeEvent().config; }
  void printed(quint64 visit, const QString& rowTitle, const PrintResult& result);
  void reportToVisit(quint64 visit, const QString& message);

  Collaborators c_;
  std::unique_ptr<SystemMonitor> monitor_;
  quint64 visit_ = 0;
  QString freeDiskSpace_;
  bool isLowDiskSpace_ = false;
  bool showAlert_ = false;
  QString alertMessage_;
};

}  // namespace lumora
