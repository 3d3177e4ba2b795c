#pragma once

#include "core/UserDefaults.h"
#include "devices/canon/CanonCameraManager.h"
#include "devices/sony/SonyCameraManager.h"
#include "devices/webcam/LiveViewManager.h"
#include "settings/AppSettings.h"

#include <QImage>
#include <QObject>
#include <QVariantList>

namespace lumora {

// The camera section: which camera the photo and GIF modes capture from, the
// camera of that source, the Canon body's manual exposure, and a test shot.
// The webcam's test still is the section's own: it never passes for a photo
// the Canon camera took.
class AdminCameraSettingsModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantList sourceOptions READ sourceOptions CONSTANT)
  Q_PROPERTY(QString photoSource READ photoSource NOTIFY changed)
  // "canon", "sony", "webcam", or empty for a stored source of no known kind.
  Q_PROPERTY(QString sourceBlock READ sourceBlock NOTIFY changed)
  Q_PROPERTY(bool showsExposureCard READ showsExposureCard NOTIFY changed)
  Q_PROPERTY(QVariantList canonOptions READ canonOptions NOTIFY changed)
  Q_PROPERTY(QString selectedCanonID READ selectedCanonID NOTIFY changed)
  Q_PROPERTY(QVariantList sonyOptions READ sonyOptions NOTIFY changed)
  Q_PROPERTY(QString selectedSonyID READ selectedSonyID NOTIFY changed)
  Q_PROPERTY(QString sonyCameraIP READ sonyCameraIP NOTIFY changed)
  Q_PROPERTY(bool usesFixedIP READ usesFixedIP NOTIFY changed)
  Q_PROPERTY(QString sonyButtonTitle READ sonyButtonTitle NOTIFY changed)
  Q_PROPERTY(QVariantList webcamOptions READ webcamOptions NOTIFY changed)
  Q_PROPERTY(QString photoWebcamID READ photoWebcamID NOTIFY changed)
  Q_PROPERTY(bool exposureAvailable READ exposureAvailable NOTIFY changed)
  // Four {caption, options: [{value, text}], current}, in grid order.
  Q_PROPERTY(QVariantList exposureControls READ exposureControls NOTIFY changed)
  Q_PROPERTY(bool ready READ ready NOTIFY changed)
  Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
  // The status row's control: detection for the two camera bodies, a restart for the webcam.
  Q_PROPERTY(bool statusRestartsWebcam READ statusRestartsWebcam NOTIFY changed)
  Q_PROPERTY(bool testBusy READ testBusy NOTIFY changed)
  Q_PROPERTY(bool testEnabled READ testEnabled NOTIFY changed)
  // The last result as an image URL, empty when there is none to show.
  Q_PROPERTY(QString resultImage READ resultImage NOTIFY changed)
  Q_PROPERTY(QString resultSize READ resultSize NOTIFY changed)
  Q_PROPERTY(QString message READ message NOTIFY changed)

 public:
  static inline const QString selectedCanonIDKey = QStringLiteral("selectedCanonID");
  static inline const QString selectedSonyIDKey = QStringLiteral("selectedSonyID");
  static inline const QString sonyCameraIPKey = QStringLiteral("sonyCameraIP");
  // What the fixed-address switch stores: not an address, so the button still scans.
  static inline const QString sonyIPPlaceholder = QStringLiteral("192.168.1.xxx");

  struct Collaborators {
    AppSettings& settings;
    UserDefaults& defaults;
    CanonCameraManager& canon;
    SonyCameraManager& sony;
    LiveViewManager& webcam;
  };

  explicit AdminCameraSettingsModel(Collaborators collaborators, QObject* parent = nullptr);

  QVariantList sourceOptions() const;
  QString photoSource() const { return config().photoSource; }
  QString sourceBlock() const;
  bool showsExposureCard() const { return photoSource() == QLatin1String("canon"); }
  QVariantList canonOptions() const;
  QString selectedCanonID() const { return c_.defaults.string(selectedCanonIDKey); }
  QVariantList sonyOptions() const;
  QString selectedSonyID() const { return c_.defaults.string(selectedSonyIDKey); }
  QString sonyCameraIP() const { return c_.defaults.string(sonyCameraIPKey); }
  bool usesFixedIP() const { return !sonyCameraIP().isEmpty(); }
  QString sonyButtonTitle() const;
  QVariantList webcamOptions() const;
  QString photoWebcamID() const { return config().photoWebcamID; }
  bool exposureAvailable() const { return c_.canon.cameraConnected(); }
  QVariantList exposureControls() const;
  bool ready() const;
  QString statusText() const;
  bool statusRestartsWebcam() const;
  bool testBusy() const;
  bool testEnabled() const;
  QImage resultPhoto() const;
  QString resultImage() const;
  QString resultSize() const;
  QString message() const { return message_; }

  // The section is shown (a change of the webcam then restarts its preview) or left.
  Q_INVOKABLE void appear();
  Q_INVOKABLE void disappear();

  Q_INVOKABLE void choosePhotoSource(const QString& source);
  Q_INVOKABLE void chooseCanon(const QString& id);
  Q_INVOKABLE void chooseSony(const QString& id);
  Q_INVOKABLE void chooseWebcam(const QString& id);
  Q_INVOKABLE void setUsesFixedIP(bool on);
  // Stores an empty text or a dotted IPv4 address; anything else is refused with a message.
  Q_INVOKABLE void submitSonyIP(const QString& text);
  Q_INVOKABLE void connectSony();
  Q_INVOKABLE void detectCanon();
  Q_INVOKABLE void detectSony();
  Q_INVOKABLE void restartWebcam();
  // `control` is the row of exposureControls, `label` the chosen entry.
  Q_INVOKABLE void chooseExposure(int control, const QString& label);
  Q_INVOKABLE void takeTestPhoto();
  Q_INVOKABLE void statusAction();

 signals:
  void changed();

 private:
  const EventConfig& config() const { return c_.settings.activeEvent().config; }
  void onActiveEventChanged();
  void setMessage(const QString& message);
  void webcamStillArrived(quint64 request, const QImage& photo);

  Collaborators c_;
  bool shown_ = false;
  QString knownWebcamID_;
  QString message_;
  // The webcam's test: its own still and busy flag.
  QImage webcamPhoto_;
  bool webcamBusy_ = false;
  quint64 webcamRequest_ = 0;
};

}  // namespace lumora
