#pragma once

#include <QObject>

class QSocketNotifier;

namespace lumora {

// SIGTERM, SIGINT and SIGHUP (a system shutdown, Ctrl-C, a closed terminal)
// quit the application through its normal path, so the run ends clean.
class QuitSignals : public QObject {
  Q_OBJECT

 public:
  explicit QuitSignals(QObject* parent = nullptr);
  ~QuitSignals() override;

 private:
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace lumora
