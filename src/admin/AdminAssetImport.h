#pragma once

#include "core/AssetImportStep.h"
#include "settings/AppSettings.h"

#include <QObject>
#include <QUrl>

#include <functional>

namespace lumora {

// One section's imports of pictures and videos: one at a time, the path stored
// only once the copy is complete, and only into the event it was chosen for.
class AdminAssetImport : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isImporting READ isImporting NOTIFY isImportingChanged)
  Q_PROPERTY(QString message READ message NOTIFY messageChanged)

 public:
  using Store = std::function<void(EventConfig& config, const QString& path)>;

  AdminAssetImport(AppSettings& settings, AssetImportStep step, QObject* parent = nullptr);

  bool isImporting() const { return isImporting_; }
  // Why the last import failed; empty after a success or a new visit.
  QString message() const { return message_; }

  // Copies the local `file` into `folder` (made first) and hands the copy's path to `store`.
  void run(const QUrl& file, const QString& folder, Store store);
  void clearMessage() { setMessage({}); }

 signals:
  void isImportingChanged();
  void messageChanged();

 private:
  void setImporting(bool importing);
  void setMessage(const QString& message);

  AppSettings& settings_;
  AssetImportStep step_;
  bool isImporting_ = false;
  QString message_;
};

}  // namespace lumora
