#pragma once

#include "app/KioskWindow.h"
#include "core/Scheduler.h"
#include "core/UserDefaults.h"
#include "shell/ShellServices.h"

#include <QObject>

#include <exception>
#include <functional>

namespace lumora {

// The kiosk and the process's life: full screen that guests cannot leave,
// Escape swallowed everywhere, the clean-exit flag and the crash marker that
// tell the next launch whether this one ended normally, and the two heartbeats.
class AppDelegate : public QObject {
  Q_OBJECT

 public:
  static inline const QString lastSessionCleanKey = QStringLiteral("lastSessionClean");

  AppDelegate(UserDefaults& defaults, Scheduler& scheduler, ShellServices& services, QObject* parent = nullptr);
  ~AppDelegate() override;

  // Before the screens load: the first heartbeat, so a booth that starts slowly
  // after a freeze is not taken for the frozen one, and the watchdog's state,
  // so a remote restart knows whether the watchdog will bring the booth back.
  void applicationWillFinishLaunching();
  // `window` may be null (a windowed development run): no kiosk then, the rest
  // still runs. How the previous run ended was told as this one started.
  void applicationDidFinishLaunching(KioskWindow* window);
  void windowDidExitFullScreen();
  void applicationWillTerminate();
  // A relaunch into a new instance (a language change): this run is marked
  // clean before the new one starts, and no stop marker keeps the watchdog from
  // looking after the new instance.
  void prepareForRelaunch();
  // The new instance did not start: this run is unclean again and ends as usual.
  void cancelRelaunch();
  bool isRelaunching() const { return relaunching_; }

  // "<name>: <reason>", with "raison inconnue" for a missing reason.
  static QString crashReportText(const QString& name, const QString& reason);
  static QString crashReportText(std::exception_ptr exception);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  UserDefaults& defaults_;
  Scheduler& scheduler_;
  ShellServices& services_;
  KioskWindow* window_ = nullptr;
  bool escapeFilterInstalled_ = false;
  bool relaunching_ = false;
};

}  // namespace lumora
