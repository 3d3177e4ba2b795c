/*
 * Checks the capture modes section at model level: which values a control may write, the texts it
 * shows, and when the microphone is metered. CaptureModesRig adds a device list and a log of start
 * and stop calls to a real settings store, so no audio hardware takes part. Most tests go through
 * write(), which corrects or refuses a value, and read the result back from the store. The
 * microphone tests follow a fixed path of open(), any choices, then leave(), and compare the calls
 * that were logged.
 */
#include "admin/AdminCaptureModesSettingsModel.h"

#include "support/SettingsStoreRig.h"

#include <QSignalSpy>

#include <cmath>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The section over a real store, with the microphone controller's calls recorded.
struct CaptureModesRig : test::SettingsStoreRig {
  // Their order counts: the picker puts the mute entry first, so these two follow as entries 1 and
  // 2. The list is declared before the section because the section's callbacks use it.
  QList<AudioDeviceRecord> devices{{QStringLiteral("usb-mic"), QStringLiteral("USB Mic")},
                                   {QStringLiteral("hdmi-in"), QStringLiteral("HDMI Capture")}};
  int listings = 0;
  QStringList calls;
  AdminCaptureModesSettingsModel section{
      settings, CaptureModesMicrophone{[this] { ++listings; return devices; },
                                       [this](const QString& id) { calls << QStringLiteral("start ") + id; },
                                       [this] { calls << QStringLiteral("stop"); }}};

  // Reads the store directly, past the section, to show what was really saved.
  QVariant stored(const char* key) const { return settings.configValue(QString::fromLatin1(key)); }
};

TEST(AdminCaptureModesSettingsModelTest, ForcedBlackAndWhiteDisablesTheFilterChoiceAndKeepsItsValue) {
  CaptureModesRig rig;
  QSignalSpy changes(&rig.section, &AdminCaptureModesSettingsModel::configChanged);
  EXPECT_TRUE(rig.section.filterChoiceEnabled());
  EXPECT_EQ(rig.section.filterCaption(),
            QStringLiteral("Les filtres interactifs se choisissent AVANT pour les animations et APRÈS pour la Photo simple."));

  ASSERT_TRUE(rig.section.write(QStringLiteral("isCaptureBlackAndWhite"), true));
  EXPECT_FALSE(rig.section.filterChoiceEnabled());
  EXPECT_TRUE(rig.section.filterChoiceDisabled());
  EXPECT_EQ(rig.section.filterCaption(), QStringLiteral("Indisponible : Le mode Glamour (Noir & Blanc forcé) est activé."));
  // The stored choice stays true although the control is disabled, so it is back as it was when
  // forced black and white is turned off.
  EXPECT_EQ(rig.stored("enablePreCaptureFilterSelection"), QVariant(true));
  EXPECT_GE(changes.count(), 1);

  ASSERT_TRUE(rig.section.write(QStringLiteral("isCaptureBlackAndWhite"), false));
  EXPECT_TRUE(rig.section.filterChoiceEnabled());
}

TEST(AdminCaptureModesSettingsModelTest, PortraitDockHidesTheSizeAndKeepsIt) {
  CaptureModesRig rig;
  ASSERT_TRUE(rig.section.write(QStringLiteral("dockButtonSize"), 142.0));
  ASSERT_TRUE(rig.section.write(QStringLiteral("dockPortraitMode"), true));
  EXPECT_FALSE(rig.section.dockSizeShown());
  // Hiding the size control must not reset its value; the text further down shows the same 142
  // again.
  EXPECT_EQ(rig.stored("dockButtonSize").toDouble(), 142.0);
  ASSERT_TRUE(rig.section.write(QStringLiteral("dockPortraitMode"), false));
  EXPECT_TRUE(rig.section.dockSizeShown());
  EXPECT_EQ(rig.section.dockSizeText(), QStringLiteral("142 px"));
}

// Values out of range are moved to the nearest bound and still count as written. The bounds differ
// by key: 15 is kept for livredorCountdown, while nextPhotoCountdown stops at 10. Sizes are
// rounded to whole pixels, 117.6 to 118, and the GIF interval to tenths, 1.549 to 1.5. An interval
// of 0.04 ends at the minimum of 0.1.
TEST(AdminCaptureModesSettingsModelTest, WritesLandWithinEachControlsRange) {
  struct Case {
    const char* key;
    QVariant written;
    QVariant stored;
  };
  const Case cases[] = {
      {"isVideoEnabled", true, true},
      {"islivredorEnabled", true, true},
      {"firstPhotoCountdown", 0, 1},
      {"firstPhotoCountdown", 16, 15},
      {"nextPhotoCountdown", 11, 10},
      {"livredorCountdown", 15, 15},
      {"boomerangDuration", 11, 10},
      {"videoDuration", 2, 3},
      {"videoDuration", 61, 60},
      {"dockButtonSize", 59.0, 60.0},
      {"dockButtonSize", 117.6, 118.0},
      {"gifInterval", 0.7000000001, 0.7},
      {"gifInterval", 1.549, 1.5},
      {"gifInterval", 0.04, 0.1},
      {"keyboardLayout", QStringLiteral("QWERTY (US)"), QStringLiteral("QWERTY (US)")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + (" " + c.written.toString().toStdString()));
    CaptureModesRig rig;
    EXPECT_TRUE(rig.section.write(QString::fromLatin1(c.key), c.written));
    // Compared as text, so a whole number matches whether it is held as an int or as a double:
    // 60.0 and 60 both read "60".
    EXPECT_EQ(rig.stored(c.key).toString(), c.stored.toString());
  }
}

// The first two keys exist in the settings but have no control here, so write() must not reach
// them. The others have the wrong kind of value. They need an explicit check, because QVariant
// turns "yes" into true and "long" into 0, and NaN passes a plain comparison with both bounds.
TEST(AdminCaptureModesSettingsModelTest, KeysAndValuesNoControlProducesAreRefused) {
  struct Case {
    const char* key;
    QVariant written;
    const char* keptKey;
  };
  const Case cases[] = {
      {"photoSource", QStringLiteral("sony"), "photoSource"},
      {"isPortrait", true, "isPortrait"},
      {"keyboardLayout", QStringLiteral("DVORAK"), "keyboardLayout"},
      {"isPhotoEnabled", QStringLiteral("yes"), "isPhotoEnabled"},
      {"videoDuration", QStringLiteral("long"), "videoDuration"},
      {"gifInterval", std::nan(""), "gifInterval"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    CaptureModesRig rig;
    // The value before the attempt is the reference, so the test does not depend on what the
    // defaults are.
    const QVariant before = rig.stored(c.keptKey);
    EXPECT_FALSE(rig.section.write(QString::fromLatin1(c.key), c.written));
    EXPECT_EQ(rig.stored(c.keptKey), before);
  }
}

TEST(AdminCaptureModesSettingsModelTest, TextsAtDefaultsAndBounds) {
  CaptureModesRig rig;
  EXPECT_EQ(rig.section.dockSizeText(), QStringLiteral("117 px"));
  EXPECT_EQ(rig.section.gifIntervalText(), QStringLiteral("0.5 s"));
  EXPECT_EQ(rig.section.gifFormatText(), QStringLiteral("Paysage Horizontal"));
  rig.section.write(QStringLiteral("gifInterval"), 1.5);
  rig.section.write(QStringLiteral("dockButtonSize"), 60.0);
  EXPECT_EQ(rig.section.gifIntervalText(), QStringLiteral("1.5 s"));
  EXPECT_EQ(rig.section.dockSizeText(), QStringLiteral("60 px"));
  // Set through the store, since write() refuses this key; the text has to follow a change made
  // elsewhere.
  rig.settings.setConfigValue(QStringLiteral("isPortrait"), true);
  EXPECT_EQ(rig.section.gifFormatText(), QStringLiteral("Portrait Vertical"));
  // A value stored with a fraction by an older screen shows without it.
  rig.settings.setConfigValue(QStringLiteral("dockButtonSize"), 99.9);
  // The text cuts the fraction off, giving 99, whereas write() rounds to the nearest pixel. The
  // value gets past that rounding here because it goes straight into the store.
  EXPECT_EQ(rig.section.dockSizeText(), QStringLiteral("99 px"));
}

// Opening starts metering only when a microphone is stored, and leaving always sends a stop, even
// when nothing was started. In the mute row, opening sends nothing, hdmi-in sends a start, the
// empty choice a stop and leaving a second stop. Changing from one microphone to another sends a
// new start with no stop between.
TEST(AdminCaptureModesSettingsModelTest, MeteringFollowsOpeningChoicesAndLeaving) {
  struct Case {
    const char* what;
    QString stored;
    QStringList choices;
    QStringList calls;
    bool meterShown;
  };
  const Case cases[] = {
      {"no microphone stored", QString(), {}, {QStringLiteral("stop")}, false},
      {"stored microphone metered at once", QStringLiteral("usb-mic"), {},
       {QStringLiteral("start usb-mic"), QStringLiteral("stop")}, true},
      {"an unplugged microphone is still metered", QStringLiteral("gone"), {},
       {QStringLiteral("start gone"), QStringLiteral("stop")}, true},
      {"a choice starts, mute stops", QString(), {QStringLiteral("hdmi-in"), QString()},
       {QStringLiteral("start hdmi-in"), QStringLiteral("stop"), QStringLiteral("stop")}, false},
      {"another microphone", QStringLiteral("usb-mic"), {QStringLiteral("hdmi-in")},
       {QStringLiteral("start usb-mic"), QStringLiteral("start hdmi-in"), QStringLiteral("stop")}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CaptureModesRig rig;
    rig.settings.setConfigValue(QStringLiteral("audioInputDeviceID"), c.stored);
    rig.section.open();
    for (const QString& choice : c.choices) rig.section.chooseMicrophone(choice);
    EXPECT_EQ(rig.section.meterShown(), c.meterShown);
    // The last choice is what stays stored, the empty one for mute included. Without a choice the
    // stored id is kept, even that of a device no longer in the list.
    EXPECT_EQ(rig.stored("audioInputDeviceID").toString(), c.choices.isEmpty() ? c.stored : c.choices.last());
    rig.section.leave();
    EXPECT_EQ(rig.calls, c.calls);
  }
}

TEST(AdminCaptureModesSettingsModelTest, MicrophonesAreListedOncePerOpeningAfterMute) {
  CaptureModesRig rig;
  rig.section.open();
  // Added after open(), so it must not show up before the section is opened again. The expected
  // size of 3 is the mute entry and the two earlier devices.
  rig.devices.append({QStringLiteral("late"), QStringLiteral("Plugged later")});
  const QVariantList shown = rig.section.microphones();
  ASSERT_EQ(shown.size(), 3);
  EXPECT_EQ(shown[0].toMap().value(QStringLiteral("text")).toString(), QStringLiteral("Aucun (Muet)"));
  EXPECT_EQ(shown[0].toMap().value(QStringLiteral("value")).toString(), QString());
  EXPECT_EQ(shown[2].toMap().value(QStringLiteral("text")).toString(), QStringLiteral("HDMI Capture"));
  EXPECT_EQ(shown[2].toMap().value(QStringLiteral("value")).toString(), QStringLiteral("hdmi-in"));
  // The call to microphones() above is answered from the list taken at opening, without asking for
  // the devices again.
  EXPECT_EQ(rig.listings, 1);
}

TEST(AdminCaptureModesSettingsModelTest, GaugeFillsFromMinusFiftyToZeroDecibels) {
  struct Case {
    float decibels;
    double fraction;
  };
  // The fraction is the level plus 50, divided by 50, and held between 0 and 1: -25 gives 25 / 50
  // = 0.5, and 3 is held at 1. NaN has no place on the scale and gives an empty gauge.
  const Case cases[] = {{-60, 0}, {-50, 0}, {-25, 0.5}, {0, 1}, {3, 1}, {std::nanf(""), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decibels);
    EXPECT_DOUBLE_EQ(AdminCaptureModesSettingsModel::gaugeFractionFor(c.decibels), c.fraction);
  }
  CaptureModesRig rig;
  QSignalSpy moves(&rig.section, &AdminCaptureModesSettingsModel::gaugeFractionChanged);
  rig.section.setAudioLevel(-25);
  // The same level again changes nothing on screen, so it sends no second signal.
  rig.section.setAudioLevel(-25);
  EXPECT_DOUBLE_EQ(rig.section.gaugeFraction(), 0.5);
  EXPECT_EQ(moves.count(), 1);
}

}  // namespace
}  // namespace lumora
