/*
 * Runs a section's file imports through the injected copy step and writes the resulting path into
 * the active event's config. The importing flag is up from before the step starts until its answer
 * arrives, and a run asked for meanwhile is dropped.
 */
#include "admin/AdminAssetImport.h"

#include "core/Log.h"

#include <QDir>
#include <QPointer>

namespace lumora {

AdminAssetImport::AdminAssetImport(AppSettings& settings, AssetImportStep step, QObject* parent)
    : QObject(parent), settings_(settings), step_(std::move(step)) {}

void AdminAssetImport::run(const QUrl& file, const QString& folder, Store store) {
  const QString sourcePath = file.toLocalFile();
  if (sourcePath.isEmpty() || isImporting_) return;
  if (!QDir().mkpath(folder)) logLine(QStringLiteral("❌ Erreur de création du dossier: ") + folder);
  setMessage({});
  setImporting(true);
  const QString eventID = settings_.activeEventID();
  // The answer may come after this object is destroyed, so the callback holds a guarded pointer.
  QPointer<AdminAssetImport> self(this);
  step_(sourcePath, folder, [self, eventID, store](const QString& path, const QString& message) {
    if (!self) return;
    self->setImporting(false);
    if (path.isEmpty()) {
      self->setMessage(message);
      return;
    }
    // The operator may have switched events during the copy. The path is then dropped, so it can't
    // land in another event's config.
    if (self->settings_.activeEventID() != eventID) return;
    self->settings_.updateActiveEvent([&](BoothEvent& event) { store(event.config, path); });
  });
}

void AdminAssetImport::setImporting(bool importing) {
  if (importing == isImporting_) return;
  isImporting_ = importing;
  emit isImportingChanged();
}

void AdminAssetImport::setMessage(const QString& message) {
  if (message == message_) return;
  message_ = message;
  emit messageChanged();
}

}  // namespace lumora

#include "moc_AdminAssetImport.cpp"
