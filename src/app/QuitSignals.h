#pragma once

#include <QObject>

class QSocketNotifier;

namespace lumora {

// SIGTERM, SIGINT and SIGHUP (a system shutdown, the service manager's stop,
// Ctrl-C, a closed terminal) quit the application through its normal path, so
// the run ends clean, even when one comes while the booth is still starting.
class QuitSignals : public QObject {
  Q_OBJECT

 public:
  // From the first moments of `main`: a signal that comes before the
  // application object exists waits for it.
  static void catchEarly();

  // Needs the application object; reads the signals caught so far too.
  explicit QuitSignals(QObject* parent = nullptr);
  ~QuitSignals() override;

  // Once the event loop runs: quits at once when a signal came while the
  // booth was being made, which the application's loop, not yet running,
  // could not take then.
  void quitOnceRunningIfAsked();
  bool asked() const { return asked_; }

 private:
  void onSignal();

  QSocketNotifier* notifier_ = nullptr;
  bool asked_ = false;
};

}  // namespace lumora
