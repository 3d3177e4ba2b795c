#include "core/JsonCoding.h"
#include "core/Log.h"
#include "core/UserDefaults.h"
#include "settings/AppSettings.h"
#include "app/AppRouter.h"

#include <QCoreApplication>
#include <QMetaEnum>

using namespace lumora;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Lumora"));
  QCoreApplication::setApplicationName(QStringLiteral("Lumora"));

  const AppRouter router(UserDefaults::shared());
  const BoothEvent& event = AppSettings::shared().activeEvent();
  logLine(QStringLiteral("🧭 Premier écran : %1")
              .arg(QString::fromLatin1(QMetaEnum::fromType<AppMode>().valueToKey(static_cast<int>(router.currentMode())))));
  logLine(QStringLiteral("📅 Événement actif : %1 (%2), %3 événement(s) enregistré(s)")
              .arg(event.name, event.safeFolderName())
              .arg(AppSettings::shared().allEvents().size()));
  for (const PrintDesign& design : event.config.designs) {
    const QSizeF size = design.canvasSizeInPixels();
    logLine(QStringLiteral("🖼️ Modèle « %1 » : %2, %3 pose(s), %4 × %5 px%6")
                .arg(design.name, rawValue(design.format))
                .arg(design.numberOfShots())
                .arg(size.width(), 0, 'f', 0)
                .arg(size.height(), 0, 'f', 0)
                .arg(design.isEnabled ? QString() : QStringLiteral(" (désactivé)")));
  }
  return 0;
}
