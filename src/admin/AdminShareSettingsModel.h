#pragma once

#include "admin/AdminAssetImport.h"

namespace lumora {

// The sharing section: the result screens' sharing buttons and the Instagram
// set-up. The access token goes to the keyring only when the operator confirms
// it and never comes back to the screen: the section only tells whether one is
// stored. The overlay is imported into "LumoraApp/InstagramAssets".
class AdminShareSettingsModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool hasToken READ hasToken NOTIFY configChanged)
  Q_PROPERTY(int shareTypeIndex READ shareTypeIndex NOTIFY configChanged)
  Q_PROPERTY(QString overlayPath READ overlayPath NOTIFY configChanged)
  Q_PROPERTY(bool overlayExists READ overlayExists NOTIFY configChanged)
  Q_PROPERTY(QUrl overlayUrl READ overlayUrl NOTIFY configChanged)
  Q_PROPERTY(QString accountIDMessage READ accountIDMessage NOTIFY accountIDMessageChanged)
  Q_PROPERTY(lumora::AdminAssetImport* overlayImport READ overlayImport CONSTANT)

 public:
  AdminShareSettingsModel(AppSettings& settings, QString picturesFolder, AssetImportStep importStep,
                          QObject* parent = nullptr);

  static QString overlayFolder(const QString& picturesFolder);

  bool hasToken() const { return !settings_.activeEvent().config.instagramAccessToken.isEmpty(); }
  // 0 story, 1 post, −1 for any other stored value.
  int shareTypeIndex() const;
  QString overlayPath() const { return settings_.activeEvent().config.instagramOverlayPath; }
  bool overlayExists() const;
  // The thumbnail's source: empty unless the file is there.
  QUrl overlayUrl() const { return overlayExists() ? QUrl::fromLocalFile(overlayPath()) : QUrl(); }
  QString accountIDMessage() const { return accountIDMessage_; }
  AdminAssetImport* overlayImport() { return &overlayImport_; }

  // A new section: no message from an earlier visit.
  Q_INVOKABLE void open();
  // One of the four switches, the account name, or the share type ("story", "post").
  Q_INVOKABLE bool write(const QString& key, const QVariant& value);
  // Digits only (or empty); anything else is refused with a message.
  Q_INVOKABLE bool submitAccountID(const QString& text);
  // The typed token, confirmed; an empty field keeps the stored one.
  Q_INVOKABLE void submitToken(const QString& text);
  Q_INVOKABLE void clearToken();
  // A local file chosen in the file dialog.
  Q_INVOKABLE void importOverlay(const QUrl& file);
  // Empties the setting; the copy stays in its folder.
  Q_INVOKABLE void clearOverlay();

 signals:
  void configChanged();
  void accountIDMessageChanged();

 private:
  void setAccountIDMessage(const QString& message);

  AppSettings& settings_;
  QString picturesFolder_;
  AdminAssetImport overlayImport_;
  QString accountIDMessage_;
};

}  // namespace lumora
