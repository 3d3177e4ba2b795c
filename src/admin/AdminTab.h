#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace lumora {

// The admin panel's tabs, in sidebar order. A tab is stored by its French
// title, which is also its translation key.
enum class AdminTab {
  general_event,
  hardware_camera,
  hardware_controller,
  hardware_liveview,
  hardware_printer,
  hardware_monitor,
  design_home,
  design_screensaver,
  design_templates,
  workflow_modes,
  workflow_share,
  workflow_cloud,
  workflow_lead,
  system_diag,
  system_monitoring,
  sync_events,
  account,
};

struct AdminTabInfo {
  AdminTab tab;
  const char* key;    // the case's name, which the screens use to pick the section
  const char* title;  // stored under "lastAdminTab"; translated when shown
  const char* icon;   // system symbol name
  int group;          // index into adminTabGroupTitles
};

inline constexpr std::array<const char*, 6> adminTabGroupTitles{
    QT_TRANSLATE_NOOP("Lumora", "📅 CONFIGURATION"),     QT_TRANSLATE_NOOP("Lumora", "📸 MATÉRIEL & CAPTURE"),
    QT_TRANSLATE_NOOP("Lumora", "🎨 INTERFACE & DESIGN"), QT_TRANSLATE_NOOP("Lumora", "🚀 EXPÉRIENCE INVITÉ"),
    QT_TRANSLATE_NOOP("Lumora", "⚙️ SUPERVISION"),        QT_TRANSLATE_NOOP("Lumora", "👤 MON COMPTE")};

// Every tab, in declaration order.
const std::array<AdminTabInfo, 17>& adminTabs();
const AdminTabInfo& adminTabInfo(AdminTab tab);

// The tab whose title equals `title` once both are in the same Unicode
// normal form (a title typed on another system may spell "É" as "E" and an
// accent); none for any other text.
std::optional<AdminTab> adminTabFromTitle(const QString& title);

// The title in the interface language, or the French one without a translation.
QString adminTabDisplayName(AdminTab tab);

}  // namespace lumora
