/*
 * Holds the booth in full screen, swallows Escape and records how the run ends. The clean flag
 * turns false once launching is finished and true again only in applicationWillTerminate or
 * prepareForRelaunch, so a run that dies in between leaves it false. A relaunch calls
 * prepareForRelaunch first, then either terminates or goes back through cancelRelaunch;
 * relaunching_ carries that choice into the termination steps.
 */
#include "app/AppDelegate.h"

#include "app/CrashGuard.h"
#include "shell/FullScreenExit.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace lumora {

namespace {

using namespace std::chrono_literals;

// __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If it fails, the raw
// name is used.
QString demangled(const char* name) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return QString::fromUtf8(status == 0 && readable ? readable.get() : name);
}

}  // namespace

AppDelegate::AppDelegate(UserDefaults& defaults, Scheduler& scheduler, ShellServices& services, QObject* parent)
    : QObject(parent), defaults_(defaults), scheduler_(scheduler), services_(services) {}

AppDelegate::~AppDelegate() {
  // The application object may already be gone here, and applicationWillTerminate may already have
  // removed the filter.
  if (escapeFilterInstalled_ && QCoreApplication::instance())
    QCoreApplication::instance()->removeEventFilter(this);
}

void AppDelegate::applicationDidFinishLaunching(KioskWindow* window) {
  window_ = window;
  if (window_) {
    window_->enterFullScreen();
    // Installed on the application, the filter sees events before their target objects do,
    // whichever window or item has the focus.
    QCoreApplication::instance()->installEventFilter(this);
    escapeFilterInstalled_ = true;
    window_->onFullScreenExit([this] { windowDidExitFullScreen(); });
  }
  defaults_.setValue(lastSessionCleanKey, false);
  services_.startMonitoringHeartbeat();
}

void AppDelegate::applicationWillFinishLaunching() {
  services_.startWatchdogHeartbeat();
  services_.refreshWatchdog();
}

void AppDelegate::windowDidExitFullScreen() {
  if (!window_) return;
  // The flag serves one exit only: it is reset here so that the next exit is undone again.
  if (FullScreenExit::isIntentional) {
    FullScreenExit::isIntentional = false;
    return;
  }
  scheduler_.after(600ms, [this] {
    if (window_) window_->enterFullScreen();
  });
}

void AppDelegate::applicationWillTerminate() {
  // In a relaunch the flag was written before the new instance started; writing true now could
  // overwrite the false that instance sets for its own run.
  if (!relaunching_) defaults_.setValue(lastSessionCleanKey, true);
  if (escapeFilterInstalled_) {
    QCoreApplication::instance()->removeEventFilter(this);
    escapeFilterInstalled_ = false;
  }
  services_.stopMonitoringHeartbeat();
  services_.stopWatchdogHeartbeat();
  if (!relaunching_) services_.preventWatchdogRestart();
  CrashGuard::markCleanEnd();
  defaults_.sync();
}

void AppDelegate::prepareForRelaunch() {
  relaunching_ = true;
  defaults_.setValue(lastSessionCleanKey, true);
  // Written out at once, so the new instance reads the clean flag when it starts.
  defaults_.sync();
  CrashGuard::markCleanEnd();
}

void AppDelegate::cancelRelaunch() {
  relaunching_ = false;
  defaults_.setValue(lastSessionCleanKey, false);
  CrashGuard::markRunning();
}

bool AppDelegate::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
      // ShortcutOverride is covered too, because Qt sends it ahead of the key press to let an item
      // claim the key.
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
      }
      break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

QString AppDelegate::crashReportText(const QString& name, const QString& reason) {
  return name + QStringLiteral(": ") + (reason.isEmpty() ? QStringLiteral("raison inconnue") : reason);
}

// Rethrows to learn the type, so `exception` must not be null.
QString AppDelegate::crashReportText(std::exception_ptr exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    // typeid on the reference gives the thrown type, not the base: a std::runtime_error("disk")
    // reads "std::runtime_error: disk".
    return crashReportText(demangled(typeid(error).name()), QString::fromUtf8(error.what()));
  } catch (...) {
    // Reached by values outside std::exception: `throw 42` reads "int: raison inconnue".
    const std::type_info* type = abi::__cxa_current_exception_type();
    return crashReportText(type ? demangled(type->name()) : QStringLiteral("exception"), QString());
  }
}

}  // namespace lumora

#include "moc_AppDelegate.cpp"
