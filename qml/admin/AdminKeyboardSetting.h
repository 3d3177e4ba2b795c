#pragma once

#include "QmlInstances.h"
#include "admin/OnScreenKeyboardSetting.h"
#include "core/UserDefaults.h"

#include <QtQml/qqml.h>

namespace lumora {

// The on-screen keyboard's setting for the panel, in the booth's own settings.
class AdminKeyboardSetting : public OnScreenKeyboardSetting {
  Q_OBJECT
  QML_NAMED_ELEMENT(OnScreenKeyboard)
  QML_SINGLETON

 public:
  AdminKeyboardSetting()
      : OnScreenKeyboardSetting(QmlInstances::defaults ? *QmlInstances::defaults : UserDefaults::shared(),
                                drawnInThisRun()) {}
};

}  // namespace lumora
