/*
 * Checks the folder name that a BoothEvent derives from its date, name and identifier, then its
 * equality and JSON coding. The tests build events from a fixed ISO instant and compare the result
 * with tables of literal names. The date part follows the local time zone, so a zone scope has to
 * be alive while safeFolderName runs; the zone at the time the event is built does not matter,
 * because the instants are written in UTC.
 */
#include "settings/BoothEvent.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace lumora {
namespace {

// Runs the test body in one local time zone and restores the previous one.
class TimeZoneScope {
 public:
  // Both members read the environment before the body overwrites TZ. The separate flag tells an
  // unset variable from an empty one, which qgetenv alone reports in much the same way.
  explicit TimeZoneScope(const char* zone) : previous_(qgetenv("TZ")), hadPrevious_(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", zone);
    // The C library caches the zone, so it must be told to read TZ again after each change.
    tzset();
  }
  ~TimeZoneScope() {
    if (hadPrevious_)
      qputenv("TZ", previous_);
    else
      qunsetenv("TZ");
    tzset();
  }

 private:
  QByteArray previous_;
  bool hadPrevious_;
};

BoothEvent event(const QString& name, const QString& id, const char* isoDate = "2026-07-14T12:00:00Z") {
  return {id, name, Instant::fromDateTime(QDateTime::fromString(QString::fromLatin1(isoDate), Qt::ISODate)), {}};
}

const QString uuid = QStringLiteral("3F2504E0-4F89-11D3-9A0C-0305E82C3301");

TEST(BoothEventTest, FolderNames) {
  const TimeZoneScope utc("UTC");
  struct Case {
    QString name;
    QString id;
    QString folder;
  };
  // In "Mariage Zoé & Luc" the accent is folded, "&" is dropped and both spaces around it become
  // underscores, hence "Zoe__Luc". Letters without a plain base form, such as ß and æ, vanish. The
  // identifier adds at most its first six plain letters or digits: "a/b\c..d-e f" gives "abcdef",
  // and a leading "é" is dropped, not folded.
  const Case cases[] = {
      {QStringLiteral("Soirée d'été"), uuid, QStringLiteral("2026-07-14_Soiree_dete_3F2504")},
      {QStringLiteral("Mariage Zoé & Luc"), uuid, QStringLiteral("2026-07-14_Mariage_Zoe__Luc_3F2504")},
      {QString(), uuid, QStringLiteral("2026-07-14__3F2504")},
      {QStringLiteral("Tab\tLine\nNbsp\u00a0End"), uuid, QStringLiteral("2026-07-14_TabLineNbspEnd_3F2504")},
      {QStringLiteral("Straße æ 🎉"), uuid, QStringLiteral("2026-07-14_Strae___3F2504")},
      {QStringLiteral("Fête"), QStringLiteral("AB1"), QStringLiteral("2026-07-14_Fete_AB1")},
      // Names and identifiers also arrive from cloud bundles: nothing in them may climb out of the media folder.
      {QStringLiteral("../../etc/passwd"), uuid, QStringLiteral("2026-07-14_etcpasswd_3F2504")},
      {QStringLiteral("x"), QStringLiteral("../../.."), QStringLiteral("2026-07-14_x_")},
      {QStringLiteral("x"), QStringLiteral("a/b\\c..d-e f"), QStringLiteral("2026-07-14_x_abcdef")},
      {QStringLiteral("x"), QStringLiteral("é-1-2-3-4-5-6"), QStringLiteral("2026-07-14_x_123456")},
      // The longest name still fits a file name of 255 bytes.
      {QString(8 * 1024 * 1024, u'é'), uuid, QStringLiteral("2026-07-14_") + QString(180, u'e') + QStringLiteral("_3F2504")},
  };
  for (const Case& c : cases) EXPECT_EQ(event(c.name, c.id).safeFolderName(), c.folder) << c.name.toStdString();
}

TEST(BoothEventTest, FolderDateFollowsTheLocalTimeZone) {
  // 23:30 UTC is 01:30 on the next day in Zurich, which is two hours ahead in July, so one event
  // yields two folder dates.
  const BoothEvent lateEvening = event(QStringLiteral("Gala"), uuid, "2026-07-14T23:30:00Z");
  {
    const TimeZoneScope utc("UTC");
    EXPECT_EQ(lateEvening.safeFolderName(), QStringLiteral("2026-07-14_Gala_3F2504"));
  }
  {
    const TimeZoneScope zurich("Europe/Zurich");
    EXPECT_EQ(lateEvening.safeFolderName(), QStringLiteral("2026-07-15_Gala_3F2504"));
  }
}

TEST(BoothEventTest, TheFirstAndLastCalendarDaysKeepAFourDigitYearInAnyZone) {
  struct Case {
    const char* zone;
    const char* date;
    const char* folder;
  };
  // Each instant falls outside years 1 to 9999 once converted: the first is still the evening
  // before in Los Angeles, the second is already 10:00 on 1 January 10000 in Kiritimati. The
  // expected folder stays on the boundary day.
  const Case cases[] = {
      {"America/Los_Angeles", "0001-01-01T02:00:00Z", "0001-01-01_x_AB1"},
      {"Pacific/Kiritimati", "9999-12-31T20:00:00Z", "9999-12-31_x_AB1"},
  };
  for (const Case& c : cases) {
    const TimeZoneScope zone(c.zone);
    EXPECT_EQ(event(QStringLiteral("x"), QStringLiteral("AB1"), c.date).safeFolderName(), QString::fromLatin1(c.folder))
        << c.zone;
  }
}

TEST(BoothEventTest, EqualityAndCoding) {
  BoothEvent a = BoothEvent::makeFallback();
  EXPECT_EQ(a.name, QStringLiteral("Mon Premier Événement"));
  EXPECT_EQ(a.id, a.id.toUpper());
  EXPECT_EQ(decodeJson<BoothEvent>(encodeJson(a)), a);

  BoothEvent otherConfig = a;
  otherConfig.config.printLimit = 7;
  EXPECT_NE(a, otherConfig);
  BoothEvent otherId = a;
  otherId.id = QStringLiteral("OTHER");
  EXPECT_NE(a, otherId);

  const QJsonObject json = encodeJson(a).toObject();
  // QJsonObject returns its keys sorted, so this list is alphabetical whatever the order of
  // encoding.
  EXPECT_EQ(json.keys(), (QStringList{"config", "date", "id", "name"}));
  EXPECT_TRUE(json["date"].isDouble());
}

}  // namespace
}  // namespace lumora
