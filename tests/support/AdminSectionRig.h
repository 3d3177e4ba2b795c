#pragma once

#include "QmlInstances.h"
#include "admin/AdminPrinterSettingsModel.h"
#include "admin/AdminTemplatesSettingsModel.h"
#include "cloud/backend/BackendClient.h"

#include <QStringList>

namespace lumora::test {

// The admin sections that print and edit templates, over a store and its
// defaults: a print path with no cloud behind it, the system's print queues,
// and the editor openings recorded.
struct AdminSectionRig {
  AdminSectionRig(AppSettings& settings, UserDefaults& defaults, const QString& picturesFolder)
      : printing(settings, defaults, [this]() -> BackendClient& { return backend; }, picturesFolder,
                 QUrl(QStringLiteral("https://site.test"))),
        tracker(defaults),
        printers(settings, defaults, printing, tracker),
        templates(settings, [this](const QString& id) { openedDesigns << id; }) {}

  // The screens' singletons for these sections.
  void expose() {
    QmlInstances::printerSettings = &printers;
    QmlInstances::templatesSettings = &templates;
  }

  BackendClient backend{QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("key")};
  PrintManager printing;
  PrintTracker tracker;
  AdminPrinterSettingsModel printers;
  QStringList openedDesigns;
  AdminTemplatesSettingsModel templates;
};

}  // namespace lumora::test
