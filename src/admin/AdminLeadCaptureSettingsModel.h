#pragma once

#include "admin/AdminAssetImport.h"
#include "core/UserDefaults.h"

namespace lumora {

// The lead-capture section: the lock of the home screen behind a web form,
// its fields, texts, the organiser's logo ("LumoraApp/WebAssets"), and the
// booth-wide code that lifts the lock for staff.
class AdminLeadCaptureSettingsModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString logoPath READ logoPath NOTIFY configChanged)
  Q_PROPERTY(bool logoExists READ logoExists NOTIFY configChanged)
  Q_PROPERTY(QUrl logoUrl READ logoUrl NOTIFY configChanged)
  Q_PROPERTY(lumora::AdminAssetImport* logoImport READ logoImport CONSTANT)
  Q_PROPERTY(QString bypassCodeMessage READ bypassCodeMessage NOTIFY bypassCodeMessageChanged)
  Q_PROPERTY(bool bypassCodeSaved READ bypassCodeSaved NOTIFY bypassCodeMessageChanged)

 public:
  AdminLeadCaptureSettingsModel(AppSettings& settings, UserDefaults& defaults, QString picturesFolder,
                                AssetImportStep importStep, QObject* parent = nullptr);

  static QString logoFolder(const QString& picturesFolder);

  QString logoPath() const { return settings_.activeEvent().config.leadCapture.customWebLogoPath; }
  bool logoExists() const;
  QUrl logoUrl() const { return logoExists() ? QUrl::fromLocalFile(logoPath()) : QUrl(); }
  AdminAssetImport* logoImport() { return &logoImport_; }
  QString bypassCodeMessage() const { return bypassCodeMessage_; }
  bool bypassCodeSaved() const { return bypassCodeSaved_; }

  // A new section: no message from an earlier visit.
  Q_INVOKABLE void open();
  // One field of the lead-capture configuration: the switch, the four fields asked, or a text.
  Q_INVOKABLE bool write(const QString& field, const QVariant& value);
  Q_INVOKABLE void importLogo(const QUrl& file);
  // Empties the setting; the copy stays in its folder.
  Q_INVOKABLE void clearLogo();
  // Four digits replace the bypass code; anything else is refused with a message.
  Q_INVOKABLE bool submitBypassCode(const QString& code);

 signals:
  void configChanged();
  void bypassCodeMessageChanged();

 private:
  void setBypassCodeState(const QString& message, bool saved);

  AppSettings& settings_;
  UserDefaults& defaults_;
  QString picturesFolder_;
  AdminAssetImport logoImport_;
  QString bypassCodeMessage_;
  bool bypassCodeSaved_ = false;
};

}  // namespace lumora
