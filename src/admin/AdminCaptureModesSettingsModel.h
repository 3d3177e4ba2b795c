#pragma once

#include "devices/audio/MicrophoneQuery.h"
#include "settings/AppSettings.h"

#include <QObject>
#include <QVariantList>

#include <functional>

namespace lumora {

// What the capture modes section asks of the microphone controller.
struct CaptureModesMicrophone {
  std::function<QList<AudioDeviceRecord>()> devices;
  std::function<void(const QString& deviceID)> startMetering;
  std::function<void()> stop;
};

// The capture modes section: which activities the home screen offers and how
// each capture behaves, written straight into the active event. Each value is
// kept within the range its control offers, so a write from anywhere lands as
// a value the capture screens can use. The chosen microphone is metered while
// the section is shown.
class AdminCaptureModesSettingsModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantList microphones READ microphones NOTIFY microphonesChanged)
  Q_PROPERTY(QVariantList keyboardLayouts READ keyboardLayouts CONSTANT)
  Q_PROPERTY(bool filterChoiceEnabled READ filterChoiceEnabled NOTIFY configChanged)
  Q_PROPERTY(QString filterCaption READ filterCaption NOTIFY configChanged)
  Q_PROPERTY(bool filterCaptionIsWarning READ filterChoiceDisabled NOTIFY configChanged)
  Q_PROPERTY(bool dockSizeShown READ dockSizeShown NOTIFY configChanged)
  Q_PROPERTY(QString dockSizeText READ dockSizeText NOTIFY configChanged)
  Q_PROPERTY(QString gifIntervalText READ gifIntervalText NOTIFY configChanged)
  Q_PROPERTY(QString gifFormatText READ gifFormatText NOTIFY configChanged)
  Q_PROPERTY(bool meterShown READ meterShown NOTIFY configChanged)
  Q_PROPERTY(double gaugeFraction READ gaugeFraction NOTIFY gaugeFractionChanged)

 public:
  AdminCaptureModesSettingsModel(AppSettings& settings, CaptureModesMicrophone microphone, QObject* parent = nullptr);

  // "Aucun (Muet)" first, then each microphone as listed when the section opened.
  QVariantList microphones() const { return microphones_; }
  QVariantList keyboardLayouts() const;
  bool filterChoiceEnabled() const { return !filterChoiceDisabled(); }
  bool filterChoiceDisabled() const;
  QString filterCaption() const;
  bool dockSizeShown() const { return !settings_.activeEvent().config.dockPortraitMode; }
  QString dockSizeText() const;
  QString gifIntervalText() const;
  QString gifFormatText() const;
  bool meterShown() const { return !settings_.activeEvent().config.audioInputDeviceID.isEmpty(); }
  double gaugeFraction() const { return gaugeFraction_; }

  // The share of the meter filled for a level in dB: empty at −50 and below, full from 0.
  static double gaugeFractionFor(float decibels);
  void setAudioLevel(float decibels);

  // The section came on screen: the microphones are listed once, and the stored one metered.
  Q_INVOKABLE void open();
  // The section left the screen.
  Q_INVOKABLE void leave();
  // "" is "Aucun (Muet)".
  Q_INVOKABLE void chooseMicrophone(const QString& deviceID);
  // One of the section's switches, steppers, sliders or the keyboard layout;
  // numbers are brought into the control's range. False for any other key.
  Q_INVOKABLE bool write(const QString& key, const QVariant& value);

 signals:
  void microphonesChanged();
  void configChanged();
  void gaugeFractionChanged();

 private:
  AppSettings& settings_;
  CaptureModesMicrophone microphone_;
  QVariantList microphones_;
  double gaugeFraction_ = 0;
};

}  // namespace lumora
