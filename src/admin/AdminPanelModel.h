#pragma once

#include "admin/AdminTab.h"
#include "shell/AppRouter.h"
#include "core/UserDefaults.h"

#include <QObject>
#include <QVariantList>

#include <functional>
#include <optional>

namespace lumora {

// What the panel's window actions do, outside the panel.
struct AdminPanelActions {
  std::function<void()> toggleFullScreen;  // leaves or re-enters full screen, when there is a window
  std::function<void()> quit;              // the application's normal termination
  std::function<void()> logout;            // returns at once; the sign-out goes on in the background
};

// The admin panel's shell: which tab shows, whether the sidebar is collapsed,
// the full or restricted layout, and the ways out. The selection lives in
// "lastAdminTab", so it survives the panel and the application.
class AdminPanelModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantList groups READ groups CONSTANT)
  Q_PROPERTY(int selectedTab READ selectedTabIndex NOTIFY selectedTabChanged)
  Q_PROPERTY(QString selectedKey READ selectedKey NOTIFY selectedTabChanged)
  Q_PROPERTY(QString title READ title NOTIFY titleChanged)
  Q_PROPERTY(bool restricted READ restricted NOTIFY restrictedChanged)
  Q_PROPERTY(bool collapsed READ collapsed NOTIFY collapsedChanged)

 public:
  static inline const QString lastAdminTabKey = QStringLiteral("lastAdminTab");
  static constexpr double collapseBelowWidth = 900;
  static constexpr double unmeasuredWidth = 1200;

  AdminPanelModel(AppRouter& router, UserDefaults& defaults, AdminPanelActions actions, QObject* parent = nullptr);

  // The six sidebar groups: {title, tabs: [{index, key, title, icon}]}.
  QVariantList groups() const;
  AdminTab selectedTab() const { return selectedTab_; }
  int selectedTabIndex() const { return static_cast<int>(selectedTab_); }
  QString selectedKey() const;
  QString title() const;
  bool restricted() const { return !router_.isAdmin(); }
  bool collapsed() const;

  Q_INVOKABLE void selectTab(int index);
  Q_INVOKABLE void setWindowWidth(double width);
  Q_INVOKABLE void toggleCollapse();

  Q_INVOKABLE void changeEvent();
  Q_INVOKABLE void logOut();
  Q_INVOKABLE void closeAdmin();
  Q_INVOKABLE void toggleFullScreen();
  Q_INVOKABLE void quitApplication();

 signals:
  void selectedTabChanged();
  void titleChanged();
  void restrictedChanged();
  void collapsedChanged();

 private:
  // A new panel: no collapse choice, width not yet measured, the stored tab.
  void reopen();
  void readSelection();
  void setCollapseState(std::optional<bool> override, double width);

  AppRouter& router_;
  UserDefaults& defaults_;
  AdminPanelActions actions_;
  AdminTab selectedTab_ = AdminTab::system_diag;
  std::optional<bool> collapsedOverride_;
  double windowWidth_ = unmeasuredWidth;
};

}  // namespace lumora
