#pragma once

#include "admin/ScreensaverMediaImport.h"
#include "settings/AppSettings.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>

namespace lumora {

// The screensaver section: when the idle screen starts, what it shows, the
// start-up and branding media and the inviting text. Its three media are
// copied into the event's screensaver folders under their own names.
class AdminScreensaverSettingsModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantList modes READ modes CONSTANT)
  Q_PROPERTY(QVariantList transitions READ transitions CONSTANT)
  Q_PROPERTY(bool mirrorRowShown READ mirrorRowShown NOTIFY configChanged)
  Q_PROPERTY(bool slideshowShown READ slideshowShown NOTIFY configChanged)
  Q_PROPERTY(QString slideshowIntervalText READ slideshowIntervalText NOTIFY configChanged)
  Q_PROPERTY(QString brandingIntervalText READ brandingIntervalText NOTIFY configChanged)
  Q_PROPERTY(QString brandingDurationText READ brandingDurationText NOTIFY configChanged)
  Q_PROPERTY(lumora::ScreensaverMediaImport* mediaImport READ mediaImport CONSTANT)
  // The use of the last file chosen, whose picker shows the import's message.
  Q_PROPERTY(QString importUse READ importUse NOTIFY importUseChanged)

 public:
  AdminScreensaverSettingsModel(AppSettings& settings, QString picturesFolder, QObject* parent = nullptr);

  QVariantList modes() const;
  QVariantList transitions() const;
  bool mirrorRowShown() const;
  bool slideshowShown() const;
  QString slideshowIntervalText() const;
  QString brandingIntervalText() const;
  QString brandingDurationText() const;
  ScreensaverMediaImport* mediaImport() { return &mediaImport_; }
  QString importUse() const { return importUse_; }

  // A value as a whole number of seconds, the fraction dropped; a dash for no number.
  static QString wholeSeconds(double seconds);

  // A new section: no message from an earlier visit.
  Q_INVOKABLE void open();
  // One of the section's switches, its stepper, sliders, pickers or the overlay text.
  Q_INVOKABLE bool write(const QString& key, const QVariant& value);
  // `use` is "custom", "placeholder" or "branding".
  Q_INVOKABLE void chooseMedia(const QString& use, const QUrl& file);
  // Empties the use's setting; the file stays in its folder.
  Q_INVOKABLE void clearMedia(const QString& use);
  // The shown name of a stored path, and whether a file is there.
  Q_INVOKABLE static QString fileName(const QString& path);
  Q_INVOKABLE static bool fileExists(const QString& path);

 signals:
  void configChanged();
  void importUseChanged();

 private:
  AppSettings& settings_;
  QString picturesFolder_;
  ScreensaverMediaImport mediaImport_;
  QString importUse_;
};

}  // namespace lumora
