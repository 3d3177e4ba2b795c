#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace lumora {

// The owner of the second-display window, which faces the crowd. The window
// exists only while the display is on: hiding it drops it, and showing it
// again builds a new one (on the screen chosen at that moment).
class ExternalMonitorManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isWindowVisible READ isWindowVisible NOTIFY isWindowVisibleChanged)

 public:
  // Builds and shows the window; none when there is no screen to put it on.
  // Destroying the window hides it.
  using WindowFactory = std::function<std::unique_ptr<QObject>()>;

  explicit ExternalMonitorManager(WindowFactory createWindow, QObject* parent = nullptr);
  ~ExternalMonitorManager() override;

  // Windows made by createSecondDisplayWindow for the active event's screen.
  static ExternalMonitorManager& shared();

  bool isWindowVisible() const { return window_ != nullptr; }

  // true: shows the window, building it when there is none; false: hides the
  // window and forgets it. Never fails.
  Q_INVOKABLE void toggleWindow(bool isEnabled);

  // A frameless full-screen black view on the screen named `screenName`, or
  // else on the first screen that is not the primary one. The booth's own
  // screen is never covered: with no other screen it logs why and makes none.
  static std::unique_ptr<QObject> createSecondDisplayWindow(const QString& screenName);

 signals:
  void isWindowVisibleChanged();

 private:
  WindowFactory createWindow_;
  std::unique_ptr<QObject> window_;
};

}  // namespace lumora
