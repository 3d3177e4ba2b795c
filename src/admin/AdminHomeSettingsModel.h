#pragma once

#include "admin/AdminAssetImport.h"
#include "admin/AdminPinCodeEntry.h"

#include <QVariantMap>

namespace lumora {

// The home-screen section: the background behind the mode buttons, the
// overlay over it, the logo, the buttons' width and pictures, and the lock
// screen with its code. Its pictures and videos are imported into
// "LumoraApp/HomeAssets".
class AdminHomeSettingsModel : public QObject {
  Q_OBJECT
  // Per picture setting ("homeBackgroundPath", "lockscreenLogoPath", "homeLogoPath", "homeOverlayPath",
  // "btnPhotoPath" …): { path, exists, url }, the url empty unless the file is there.
  Q_PROPERTY(QVariantMap assets READ assets NOTIFY configChanged)
  Q_PROPERTY(lumora::AdminAssetImport* assetImport READ assetImport CONSTANT)
  // The setting the last import was for, and why it was refused or failed.
  Q_PROPERTY(QString importKey READ importKey NOTIFY importMessageChanged)
  Q_PROPERTY(QString importMessage READ importMessage NOTIFY importMessageChanged)
  Q_PROPERTY(lumora::AdminPinCodeEntry* lockCode READ lockCode CONSTANT)

 public:
  AdminHomeSettingsModel(AppSettings& settings, QString picturesFolder, AssetImportStep importStep,
                         QObject* parent = nullptr);

  static QString assetFolder(const QString& picturesFolder);

  QVariantMap assets() const;
  AdminAssetImport* assetImport() { return &import_; }
  QString importKey() const { return importKey_; }
  QString importMessage() const { return refusal_.isEmpty() ? import_.message() : refusal_; }
  AdminPinCodeEntry* lockCode() { return &lockCode_; }

  // A new section: no message from an earlier visit.
  Q_INVOKABLE void open();
  // "showLiveViewOnHome", "homeButtonSize" (100 to 400 in steps of 10), "lockscreenIsLocked",
  // "lockscreenMessage".
  Q_INVOKABLE bool write(const QString& key, const QVariant& value);
  // A local file chosen for one picture setting; the buttons, the logos and
  // the lock screen take pictures only, the background and overlay videos too.
  Q_INVOKABLE void importAsset(const QString& key, const QUrl& file);
  // Empties the setting; the copy stays in its folder.
  Q_INVOKABLE void clearAsset(const QString& key);

 signals:
  void configChanged();
  void importMessageChanged();

 private:
  void setRefusal(const QString& key, const QString& message);

  AppSettings& settings_;
  QString picturesFolder_;
  AdminAssetImport import_;
  AdminPinCodeEntry lockCode_;
  QString importKey_;
  QString refusal_;
};

}  // namespace lumora
