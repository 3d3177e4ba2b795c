#include "core/JsonCoding.h"
#include "core/Log.h"
#include "core/UserDefaults.h"
#include "settings/BoothEvent.h"

#include <QCoreApplication>
#include <QJsonDocument>

using namespace lumora;

namespace {

BoothEvent loadActiveEvent() {
  const QByteArray stored = UserDefaults::shared().data(QStringLiteral("savedActiveEvent"));
  if (stored.isEmpty()) return BoothEvent::makeFallback();
  try {
    return decodeJson<BoothEvent>(QJsonDocument::fromJson(stored).object());
  } catch (const DecodeError& error) {
    logLine(QStringLiteral("⚠️ Événement actif illisible (%1), événement par défaut").arg(error.pathText()));
    return BoothEvent::makeFallback();
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QStringLiteral("Lumora"));
  QCoreApplication::setApplicationName(QStringLiteral("Lumora"));

  const BoothEvent event = loadActiveEvent();
  logLine(QStringLiteral("📅 Événement actif : %1 (%2)").arg(event.name, event.safeFolderName()));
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
