/*
 * Keeps the admin panel's tab, title and sidebar in step with the router, the stored preferences
 * and the window width. A tab click only writes the tab's title to the preferences; their change
 * notice leads back to readSelection, the one place where the selected tab changes, so clicks and
 * outside writes share a path. Entering admin mode resets the sidebar and rereads the tab. Width
 * reports and manual toggles both end in setCollapseState, which signals only when the visible
 * state flips.
 */
#include "admin/AdminPanelModel.h"

#include "shell/FullScreenExit.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace lumora {

AdminPanelModel::AdminPanelModel(AppRouter& router, UserDefaults& defaults, AdminPanelActions actions,
                                 QObject* parent)
    : QObject(parent), router_(router), defaults_(defaults), actions_(std::move(actions)) {
  // The notifier reports only later changes, so the stored tab has to be read once here.
  readSelection();
  connect(&router_, &AppRouter::currentModeChanged, this, [this] {
    if (router_.currentMode() == AppMode::admin) reopen();
  });
  connect(&router_, &AppRouter::isAdminChanged, this, [this] {
    // The restricted layout has its own fixed title, so a change of rights changes the title as
    // well.
    emit restrictedChanged();
    emit titleChanged();
  });
  // A remote "open diagnostics" writes the key while the panel may be open.
  connect(&defaults_.notifier(), &UserDefaultsNotifier::valueChanged, this, [this](const QString& key) {
    if (key == lastAdminTabKey) readSelection();
  });
}

QVariantList AdminPanelModel::groups() const {
  QVariantList groups;
  for (std::size_t group = 0; group < adminTabGroupTitles.size(); ++group) {
    QVariantList tabs;
    for (const AdminTabInfo& info : adminTabs()) {
      if (info.group != static_cast<int>(group)) continue;
      // The index is the enum value, whereas selectTab uses its argument as a position in
      // adminTabs(); the enum and that table must keep the same order.
      tabs.append(QVariantMap{{QStringLiteral("index"), static_cast<int>(info.tab)},
                              {QStringLiteral("key"), QString::fromLatin1(info.key)},
                              {QStringLiteral("title"), adminTabDisplayName(info.tab)},
                              {QStringLiteral("icon"), QString::fromLatin1(info.icon)}});
    }
    groups.append(QVariantMap{{QStringLiteral("title"), QCoreApplication::translate("Lumora", adminTabGroupTitles[group])},
                              {QStringLiteral("tabs"), tabs}});
  }
  return groups;
}

QString AdminPanelModel::selectedKey() const { return QString::fromLatin1(adminTabInfo(selectedTab_).key); }

QString AdminPanelModel::title() const {
  return restricted() ? QCoreApplication::translate("Lumora", "Tableau de Bord Système")
                      : adminTabDisplayName(selectedTab_);
}

bool AdminPanelModel::collapsed() const {
  // The operator's choice wins at any width. Without one, 899 collapses the sidebar and 900 does
  // not.
  return collapsedOverride_.value_or(windowWidth_ < collapseBelowWidth);
}

void AdminPanelModel::selectTab(int index) {
  if (index < 0 || index >= static_cast<int>(adminTabs().size())) return;
  // Stored even when already selected: a click replaces a title this version does not know.
  defaults_.setValue(lastAdminTabKey, QString::fromUtf8(adminTabs()[static_cast<std::size_t>(index)].title));
}

void AdminPanelModel::setWindowWidth(double width) { setCollapseState(collapsedOverride_, width); }

// Inverts what is visible, not the earlier choice: at width 800 with no choice made, the first
// toggle stores false and the sidebar stays open from then on.
void AdminPanelModel::toggleCollapse() { setCollapseState(!collapsed(), windowWidth_); }

void AdminPanelModel::changeEvent() { router_.navigate(AppMode::eventSelection); }

void AdminPanelModel::logOut() {
  // Calling an empty std::function throws, so an action that was not supplied is skipped; the
  // navigation home happens either way.
  if (actions_.logout) actions_.logout();
  router_.navigate(AppMode::home);
}

void AdminPanelModel::closeAdmin() { router_.navigate(AppMode::home); }

void AdminPanelModel::toggleFullScreen() {
  // Whichever way the toggle goes, the next exit from full screen is the operator's.
  FullScreenExit::isIntentional = true;
  if (actions_.toggleFullScreen) actions_.toggleFullScreen();
}

void AdminPanelModel::quitApplication() {
  if (actions_.quit) actions_.quit();
}

void AdminPanelModel::reopen() {
  // The placeholder width of 1200 lies above the 900 limit, so a reopened panel starts expanded
  // until a real width arrives.
  setCollapseState(std::nullopt, unmeasuredWidth);
  readSelection();
}

void AdminPanelModel::readSelection() {
  // An unknown title shows the diagnostics but stays stored until a tab is clicked.
  const AdminTab tab = adminTabFromTitle(defaults_.string(lastAdminTabKey)).value_or(AdminTab::system_diag);
  if (tab == selectedTab_) return;
  selectedTab_ = tab;
  emit selectedTabChanged();
  emit titleChanged();
}

void AdminPanelModel::setCollapseState(std::optional<bool> override, double width) {
  // collapsed() is derived from both fields below, so the old answer must be taken before either
  // is written. Without a choice, 1000 to 950 is silent and 950 to 850 signals.
  const bool wasCollapsed = collapsed();
  collapsedOverride_ = override;
  windowWidth_ = width;
  if (collapsed() != wasCollapsed) emit collapsedChanged();
}

}  // namespace lumora

#include "moc_AdminPanelModel.cpp"
