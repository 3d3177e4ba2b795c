/*
 * Keeps the sidebar's tabs in one constant table and looks them up by case, by stored title or for
 * display. A case's number is its row index, so the table has to follow the enum's order. A stored
 * French title leads back to its case through adminTabFromTitle, while adminTabDisplayName hands
 * that same title to Qt's translator.
 */
#include "admin/AdminTab.h"

#include <QCoreApplication>

namespace lumora {

const std::array<AdminTabInfo, 17>& adminTabs() {
  // Row n must describe the case whose value is n: design_home has value 6 and sits in row 6, with
  // group 2 for the interface heading. A case inserted in the enum needs its row at the same
  // place. QT_TRANSLATE_NOOP leaves the French text unchanged and marks it for the translation
  // tools.
  static constexpr std::array<AdminTabInfo, 17> tabs{{
      {AdminTab::general_event, "general_event", QT_TRANSLATE_NOOP("Lumora", "Événement Actif"), "calendar", 0},
      {AdminTab::hardware_camera, "hardware_camera", QT_TRANSLATE_NOOP("Lumora", "Appareil Photo"), "camera.aperture", 1},
      {AdminTab::hardware_controller, "hardware_controller", QT_TRANSLATE_NOOP("Lumora", "Contrôleur Matériel"), "cpu.fill", 1},
      {AdminTab::hardware_liveview, "hardware_liveview", QT_TRANSLATE_NOOP("Lumora", "Webcam & Live View"), "play.display", 1},
      {AdminTab::hardware_printer, "hardware_printer", QT_TRANSLATE_NOOP("Lumora", "Imprimantes"), "printer.fill", 1},
      {AdminTab::hardware_monitor, "hardware_monitor", QT_TRANSLATE_NOOP("Lumora", "Moniteur Externe"), "display.2", 1},
      {AdminTab::design_home, "design_home", QT_TRANSLATE_NOOP("Lumora", "Écran d'Accueil"), "photo.artframe", 2},
      {AdminTab::design_screensaver, "design_screensaver", QT_TRANSLATE_NOOP("Lumora", "Écran de Veille"), "moon.zzz.fill", 2},
      {AdminTab::design_templates, "design_templates", QT_TRANSLATE_NOOP("Lumora", "Modèles d'Impression"), "rectangle.stack.fill", 2},
      {AdminTab::workflow_modes, "workflow_modes", QT_TRANSLATE_NOOP("Lumora", "Boutons & Capture"), "squareshape.split.2x2", 3},
      {AdminTab::workflow_share, "workflow_share", QT_TRANSLATE_NOOP("Lumora", "Options de Partage"), "paperplane.fill", 3},
      {AdminTab::workflow_cloud, "workflow_cloud", QT_TRANSLATE_NOOP("Lumora", "Cloud & QR Code"), "qrcode", 3},
      {AdminTab::workflow_lead, "workflow_lead", QT_TRANSLATE_NOOP("Lumora", "Récolte de Données (B2B)"), "person.badge.plus", 3},
      {AdminTab::system_diag, "system_diag", QT_TRANSLATE_NOOP("Lumora", "Tableau de Bord & Santé"), "stethoscope", 4},
      {AdminTab::system_monitoring, "system_monitoring", QT_TRANSLATE_NOOP("Lumora", "Monitoring à Distance"), "bell.badge.fill", 4},
      {AdminTab::sync_events, "sync_events", QT_TRANSLATE_NOOP("Lumora", "Synchronisation des événements"), "icloud.and.arrow.up.fill", 4},
      {AdminTab::account, "account", QT_TRANSLATE_NOOP("Lumora", "Mon Compte & Abonnement"), "creditcard.fill", 5},
  }};
  return tabs;
}

const AdminTabInfo& adminTabInfo(AdminTab tab) { return adminTabs()[static_cast<std::size_t>(tab)]; }

std::optional<AdminTab> adminTabFromTitle(const QString& title) {
  // Both sides go to form C before the comparison; letter case and spaces still have to match
  // exactly.
  const QString wanted = title.normalized(QString::NormalizationForm_C);
  for (const AdminTabInfo& info : adminTabs()) {
    if (QString::fromUtf8(info.title).normalized(QString::NormalizationForm_C) == wanted) return info.tab;
  }
  return std::nullopt;
}

QString adminTabDisplayName(AdminTab tab) {
  // The context must be the "Lumora" the titles were marked with, or no translation is found.
  return QCoreApplication::translate("Lumora", adminTabInfo(tab).title);
}

}  // namespace lumora
