/*
 * Pins the code defaults, the JSON form and the enumeration texts of the smaller settings records.
 * Most checks decode or default-construct a record and compare it by value. The round-trip test
 * hides each record's type behind a callback, so that one loop can remove each key in turn and
 * expect the same kind of error. Expected labels are the French source texts, which hold as long
 * as no translator is installed.
 */
#include "settings/KeyboardLayout.h"
#include "settings/PauseMode.h"
#include "settings/ScreensaverMode.h"
#include "settings/ScreensaverTransition.h"
#include "settings/TemplateLayoutMode.h"
#include "settings/LeadCaptureConfig.h"
#include "settings/LockscreenConfig.h"
#include "settings/LocalizedRawValue.h"
#include "settings/MonitoringConfig.h"
#include "settings/RecoveryMenuConfig.h"
#include "settings/ScheduledPause.h"
#include "support/CatalogueTranslator.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// A malformed literal gives an empty object rather than an error, so a typo in a test's JSON shows
// up later as a missing key.
QJsonObject parseObject(const char* json) {
  return QJsonDocument::fromJson(json).object();
}

TEST(ConfigRecordsTest, DefaultsCreatedInCode) {
  const LockscreenConfig lock;
  EXPECT_FALSE(lock.isLocked);
  EXPECT_TRUE(lock.logoPath.isEmpty());
  EXPECT_EQ(lock.pinCode, QStringLiteral("7518"));
  EXPECT_EQ(lock.message, QStringLiteral("Le photobooth est temporairement fermé, revenez plus tard !"));

  const RecoveryMenuConfig recovery;
  EXPECT_TRUE(recovery.pinCode.isEmpty());
  EXPECT_TRUE(recovery.hiddenActions.isEmpty());
  // An empty string and an empty array must decode to the same value as a default-constructed
  // record.
  EXPECT_EQ(decodeJson<RecoveryMenuConfig>(parseObject(R"({"pinCode":"","hiddenActions":[]})")), recovery);

  const LeadCaptureConfig lead;
  EXPECT_FALSE(lead.isEnabled);
  EXPECT_TRUE(lead.askFirstName && lead.askLastName && lead.askEmail);
  EXPECT_FALSE(lead.askPhone);
  EXPECT_EQ(lead.boothTitle, QStringLiteral("Prêt à sourire ?"));
}

TEST(ConfigRecordsTest, LocalizedDefaultsAreTakenAtCreation) {
  // Constructed before the translator exists, then replaced by a temporary that is built while it
  // is active. The English title outlives the scope because the text is fixed when the record is
  // created, not looked up when it is read.
  LeadCaptureConfig english;
  {
    const test::CatalogueTranslator catalogue({{QStringLiteral("Prêt à sourire ?"), QStringLiteral("Ready to smile?")}});
    english = LeadCaptureConfig{};
  }
  EXPECT_EQ(english.boothTitle, QStringLiteral("Ready to smile?"));
  // The translator is gone here, so a new record has the French title again and differs.
  EXPECT_NE(english, LeadCaptureConfig{});
}

TEST(ConfigRecordsTest, EveryRecordRoundTripsAndRequiresEveryKey) {
  MonitoringConfig monitoring;
  monitoring.isEnabled = true;
  monitoring.ntfyServerURL = QStringLiteral("https://ntfy.example");
  // Zero must come back as zero: decoding may neither raise it to a minimum nor treat it as
  // absent.
  monitoring.heartbeatIntervalMinutes = 0;
  RecoveryMenuConfig recovery{QStringLiteral("1234"), {QStringLiteral("rebootCamera"), QStringLiteral("openMirror")}};
  ScheduledPause pause;
  // A quarter has an exact binary form, so the exact comparison after the round trip is fair and
  // also shows that fractions are kept.
  pause.time = Instant{800000000.25};
  pause.durationMinutes = 10;

  struct Case {
    const char* record;
    QJsonObject json;
    // Decodes the object as the row's record type and compares it with the original; a DecodeError
    // passes through to the caller.
    std::function<bool(const QJsonObject&)> decodesBack;
  };
  const Case cases[] = {
      {"MonitoringConfig", encodeJson(monitoring).toObject(),
       [&](const QJsonObject& o) { return decodeJson<MonitoringConfig>(o) == monitoring; }},
      {"LeadCaptureConfig", encodeJson(LeadCaptureConfig{}).toObject(),
       [](const QJsonObject& o) { return decodeJson<LeadCaptureConfig>(o) == LeadCaptureConfig{}; }},
      {"LockscreenConfig", encodeJson(LockscreenConfig{}).toObject(),
       [](const QJsonObject& o) { return decodeJson<LockscreenConfig>(o) == LockscreenConfig{}; }},
      {"RecoveryMenuConfig", encodeJson(recovery).toObject(),
       [&](const QJsonObject& o) { return decodeJson<RecoveryMenuConfig>(o) == recovery; }},
      {"ScheduledPause", encodeJson(pause).toObject(),
       [&](const QJsonObject& o) { return decodeJson<ScheduledPause>(o) == pause; }},
  };
  // Adding or removing a coded field changes the count and fails here until the number is updated.
  // A record that has a row above but no entry here makes at() throw.
  const std::map<std::string, int> keyCounts{{"MonitoringConfig", 13},  {"LeadCaptureConfig", 9},
                                             {"LockscreenConfig", 4},   {"RecoveryMenuConfig", 2},
                                             {"ScheduledPause", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(c.json.size(), keyCounts.at(c.record));
    EXPECT_TRUE(c.decodesBack(c.json));
    for (const QString& key : c.json.keys()) {
      // Each round starts again from the complete object, so exactly one key is absent and the
      // reported path must be that key alone.
      QJsonObject missing = c.json;
      missing.remove(key);
      try {
        c.decodesBack(missing);
        // Reached only if nothing was thrown. The failure is not fatal, so the remaining keys are
        // still tried.
        ADD_FAILURE() << "decoded without " << key.toStdString();
      } catch (const DecodeError& error) {
        EXPECT_EQ(error.kind(), DecodeErrorKind::KeyNotFound);
        EXPECT_EQ(error.pathText(), key);
      }
    }
  }
}

TEST(ConfigRecordsTest, HiddenActionsAreASet) {
  // Three entries with one duplicate decode to two; comparing sets also leaves their order open.
  const auto config = decodeJson<RecoveryMenuConfig>(
      parseObject(R"({"pinCode":"","hiddenActions":["openMirror","openMirror","cameraStuck"]})"));
  EXPECT_EQ(config.hiddenActions, (QSet<QString>{QStringLiteral("openMirror"), QStringLiteral("cameraStuck")}));
}

TEST(ConfigRecordsTest, EnumerationRawValuesAndLabels) {
  // Raw values match case-sensitively: "Interval" and "kenburns" find nothing, while "kenBurns"
  // does.
  EXPECT_EQ(enumFromRawValue<PauseMode>(QStringLiteral("Interval")), std::nullopt);
  EXPECT_EQ(enumFromRawValue<ScreensaverTransition>(QStringLiteral("kenburns")), std::nullopt);
  EXPECT_EQ(enumFromRawValue<ScreensaverTransition>(QStringLiteral("kenBurns")), ScreensaverTransition::kenBurns);
  // The stored text is the label, not the enumerator's name.
  EXPECT_EQ(enumFromRawValue<KeyboardLayout>(QStringLiteral("QWERTZ (Suisse)")), KeyboardLayout::qwertzCH);
  // Lists compare by position, so this fixes the order of the cases as well as their number.
  EXPECT_EQ(allCases<KeyboardLayout>(),
            (QList{KeyboardLayout::azertyFR, KeyboardLayout::qwertzCH, KeyboardLayout::qwertyUS}));
  EXPECT_EQ(displayName(KeyboardLayout::azertyFR), QStringLiteral("AZERTY (France)"));
  EXPECT_EQ(displayName(TemplateLayoutMode::grid), QStringLiteral("Grille"));
  EXPECT_EQ(title(ScreensaverMode::image), QStringLiteral("Image Fixe / Branding"));
  EXPECT_EQ(title(ScreensaverTransition::kenBurns), QStringLiteral("Zoom lent (Ken Burns)"));
}

}  // namespace
}  // namespace lumora
