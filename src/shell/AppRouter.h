#pragma once

#include "core/UserDefaults.h"
#include "settings/AppSettings.h"

#include <QObject>
#include <QVariant>

namespace lumora {

// Which full-screen screen the booth shows, whether the admin panel was
// unlocked in this run, and a template a remote start-session command imposes
// on the next photo session.
class AppRouter : public QObject {
  Q_OBJECT
  Q_PROPERTY(AppMode currentMode READ currentMode WRITE navigate NOTIFY currentModeChanged)
  Q_PROPERTY(bool isAdmin READ isAdmin WRITE setIsAdmin NOTIFY isAdminChanged)
  Q_PROPERTY(QVariant forcedDesignIndex READ forcedDesignIndexValue NOTIFY forcedDesignIndexChanged)

 public:
  enum class AppMode { eventSelection, home, photo, gif, boomerang, video, videoGuestbook, admin, gallery };
  Q_ENUM(AppMode)

  // Starts on home when the previous run had left the event selection and did
  // not end with a clean quit (a relaunch or a crash), or when the auto-launch
  // event is among the loaded events; otherwise on event selection. A stale
  // auto-launch identifier is removed, unless the stored list could not be
  // read (its event may come back from the copy kept aside).
  AppRouter(UserDefaults& defaults, const AppSettings& settings, QObject* parent = nullptr);

  AppMode currentMode() const { return currentMode_; }
  // The screen change itself is animated by the root view.
  Q_INVOKABLE void navigate(AppMode mode);
  // A clean quit: the next start follows the auto-launch choice alone.
  void forgetResume();

  bool isAdmin() const { return isAdmin_; }
  void setIsAdmin(bool isAdmin);

  std::optional<int> forcedDesignIndex() const { return forcedDesignIndex_; }
  void setForcedDesignIndex(std::optional<int> index);

 signals:
  void currentModeChanged();
  void isAdminChanged();
  void forcedDesignIndexChanged();

 private:
  QVariant forcedDesignIndexValue() const;

  UserDefaults& defaults_;

  AppMode currentMode_ = AppMode::eventSelection;
  bool isAdmin_ = false;
  std::optional<int> forcedDesignIndex_;
};

using AppMode = AppRouter::AppMode;

}  // namespace lumora
