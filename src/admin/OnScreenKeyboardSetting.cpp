/*
 * Stores whether the booth draws its own keyboard and turns that into environment variables Qt
 * reads as the application starts. chooseInputMethod() must therefore run first; setEnabled() only
 * stores, and inForce_ keeps this run's state for comparison.
 */
#include "admin/OnScreenKeyboardSetting.h"

#include "core/UserDefaults.h"

namespace lumora {

namespace {

const QByteArray virtualKeyboard = QByteArrayLiteral("qtvirtualkeyboard");

}  // namespace

const QString OnScreenKeyboardSetting::enabledKey = QStringLiteral("onScreenKeyboardEnabled");

OnScreenKeyboardSetting::OnScreenKeyboardSetting(UserDefaults& defaults, bool inForce, QObject* parent)
    : QObject(parent), defaults_(defaults), inForce_(inForce) {}

bool OnScreenKeyboardSetting::chooseInputMethod(const UserDefaults& defaults) {
  // A setting never stored counts as on.
  if (!qEnvironmentVariableIsSet("QT_IM_MODULE") && defaults.boolValue(enabledKey, true))
    qputenv("QT_IM_MODULE", virtualKeyboard);
  const bool drawn = drawnInThisRun();
  if (drawn) qputenv("QT_VIRTUALKEYBOARD_DESKTOP_DISABLE", "1");
  return drawn;
}

bool OnScreenKeyboardSetting::drawnInThisRun() {
  return qgetenv("QT_IM_MODULE") == virtualKeyboard;
}

bool OnScreenKeyboardSetting::enabled() const {
  return defaults_.boolValue(enabledKey, true);
}

void OnScreenKeyboardSetting::setEnabled(bool on) {
  // An unchanged value is neither stored nor signalled.
  if (on == enabled()) return;
  defaults_.setValue(enabledKey, on);
  emit enabledChanged();
}

}  // namespace lumora

#include "moc_OnScreenKeyboardSetting.cpp"
