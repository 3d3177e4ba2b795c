#pragma once

#include <QObject>

namespace lumora {

class UserDefaults;

// Whether the booth draws its own keyboard for its text fields (the sign-in,
// the event selection, the admin panel; the guests have keys of their own),
// for every event of this computer. The input method is chosen once, before
// the application is made, so a change holds from the next start and the
// setting says so until then.
class OnScreenKeyboardSetting : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
  Q_PROPERTY(bool restartNeeded READ restartNeeded NOTIFY enabledChanged)

 public:
  static const QString enabledKey;

  // `inForce`: whether this run draws the keyboard.
  OnScreenKeyboardSetting(UserDefaults& defaults, bool inForce, QObject* parent = nullptr);

  // Before the application is made: the virtual keyboard becomes this run's
  // input method when the setting asks for it, drawn inside the booth's window
  // (a window of its own would take the kiosk's whole screen). An input
  // method chosen in the environment stands. Returns whether the keyboard is drawn.
  static bool chooseInputMethod(const UserDefaults& defaults);
  // Whether this run's input method is the virtual keyboard.
  static bool drawnInThisRun();

  bool enabled() const;
  bool restartNeeded() const { return enabled() != inForce_; }

  Q_INVOKABLE void setEnabled(bool on);

 signals:
  void enabledChanged();

 private:
  UserDefaults& defaults_;
  bool inForce_;
};

}  // namespace lumora
