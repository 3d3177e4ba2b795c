#pragma once

#include "admin/AssetImporter.h"
#include "core/Scheduler.h"
#include "home/ExternalMonitorManager.h"
#include "settings/AppSettings.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <functional>

namespace lumora {

// The second display's section: whether the slideshow window exists, its
// screen and layout, the media interval, and the imported custom slide and
// branding with their intervals.
class AdminExternalMonitorSettingsModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool extMonitorEnabled READ extMonitorEnabled NOTIFY changed)
  // "Automatique" first, then the screens read when the section opened.
  Q_PROPERTY(QVariantList screenOptions READ screenOptions NOTIFY changed)
  Q_PROPERTY(QString extMonitorScreenName READ extMonitorScreenName NOTIFY changed)
  Q_PROPERTY(bool extMonitorPortrait READ extMonitorPortrait NOTIFY changed)
  Q_PROPERTY(int mediaInterval READ mediaInterval NOTIFY changed)
  Q_PROPERTY(bool hasCustomSlide READ hasCustomSlide NOTIFY changed)
  Q_PROPERTY(int customSlideInterval READ customSlideInterval NOTIFY changed)
  Q_PROPERTY(bool hasBranding READ hasBranding NOTIFY changed)
  Q_PROPERTY(int brandingInterval READ brandingInterval NOTIFY changed)
  Q_PROPERTY(bool isImporting READ isImporting NOTIFY changed)
  Q_PROPERTY(QString message READ message NOTIFY changed)
  // Whose import the message is about, "slide" or "branding", shown beside its button.
  Q_PROPERTY(QString messageFor READ messageFor NOTIFY changed)

 public:
  static constexpr Scheduler::Duration recreateDelay{500};

  struct Collaborators {
    AppSettings& settings;
    ExternalMonitorManager& monitor;
    AssetImporter& importer;
    Scheduler& scheduler;
    // The screens' names, in the system's order.
    std::function<QStringList()> screenNames;
    QString assetsFolder;
  };

  explicit AdminExternalMonitorSettingsModel(Collaborators collaborators, QObject* parent = nullptr);

  // QGuiApplication's screens, by QScreen::name().
  static QStringList systemScreenNames();

  bool extMonitorEnabled() const { return config().extMonitorEnabled; }
  QVariantList screenOptions() const;
  QString extMonitorScreenName() const { return config().extMonitorScreenName; }
  bool extMonitorPortrait() const { return config().extMonitorPortrait; }
  int mediaInterval() const { return int(config().extMonitorMediaInterval); }
  bool hasCustomSlide() const { return !config().extMonitorCustomSlidePath.isEmpty(); }
  int customSlideInterval() const { return int(config().extMonitorCustomSlideInterval); }
  bool hasBranding() const { return !config().extMonitorBrandingPath.isEmpty(); }
  int brandingInterval() const { return int(config().extMonitorBrandingInterval); }
  bool isImporting() const { return c_.importer.isImporting(); }
  QString message() const { return message_; }
  QString messageFor() const { return messageFor_; }

  // A new section: the screens connected now, no message.
  Q_INVOKABLE void appear();
  Q_INVOKABLE void setExtMonitorEnabled(bool on);
  Q_INVOKABLE void chooseScreen(const QString& name);
  Q_INVOKABLE void setExtMonitorPortrait(bool on);
  // Each interval is kept to its slider's range and step.
  Q_INVOKABLE void setMediaInterval(int seconds);
  Q_INVOKABLE void setCustomSlideInterval(int seconds);
  Q_INVOKABLE void setBrandingInterval(int seconds);
  // A file the operator picked; the key changes once the copy is made.
  Q_INVOKABLE void importCustomSlide(const QUrl& file);
  Q_INVOKABLE void importBranding(const QUrl& file);
  Q_INVOKABLE void clearCustomSlide();
  Q_INVOKABLE void clearBranding();

 signals:
  void changed();

 private:
  const EventConfig& config() const { return c_.settings.activeEvent().config; }
  void importAsset(const QUrl& file, QString EventConfig::*key, const QString& kind);
  void setMessage(const QString& message, const QString& kind);

  Collaborators c_;
  QStringList availableScreens_;
  QString message_;
  QString messageFor_;
  // Only the latest screen change re-creates the window.
  quint64 screenChange_ = 0;
};

}  // namespace lumora
