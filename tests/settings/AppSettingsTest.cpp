/*
 * Runs AppSettings against real files in a temporary folder and checks what survives a restart:
 * events, the active event, per-account lists, tokens and the monitoring configuration. A test
 * seeds UserDefaults or the event files, builds an AppSettings over them, then compares its state
 * with the stored keys, the files and the captured log. Seeds must be in place before the object
 * is built, because reading, moving and keeping aside happen at construction or at an account
 * switch. Changed settings reach the disk at the end of the event loop's turn or at sync(), so one
 * of these comes before a look at the files. A second AppSettings plays the restart, over a newly
 * opened UserDefaults where the disk itself has to be proven.
 */
#include "core/LibsecretStore.h"
#include "core/Log.h"
#include "settings/AppSettings.h"
#include "support/FixedClock.h"
#include "support/InMemorySecureStore.h"
#include "support/SequentialUuidSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>

namespace lumora {
namespace {

// The token tests look items up under this service name directly, so it has to equal the one
// AppSettings writes with.
const QString secretsService = QStringLiteral("ch.lumora.app.secrets");

// A new fixture is built for each test, so a test begins with an empty folder and keyring. Rows of
// a table inside one test share it and have to clear what the row before left.
class AppSettingsTest : public ::testing::Test {
 protected:
  // A second call in the same test plays a restart over the same UserDefaults object. It shows
  // that the values were stored, but not by itself that they reached the disk.
  std::unique_ptr<AppSettings> start(SecureStore& secrets) {
    return std::make_unique<AppSettings>(defaults, secrets, ValueSources{clock, uuids});
  }
  std::unique_ptr<AppSettings> start() { return start(keyring); }

  // A missing key or bytes that do not parse give an empty object, so a failed lookup ends in a
  // failed comparison and not in a crash.
  QJsonObject storedObject(const QString& key) { return QJsonDocument::fromJson(defaults.data(key)).object(); }
  QJsonArray storedArray(const QString& key) { return QJsonDocument::fromJson(defaults.data(key)).array(); }

  // Seeds the whole list under one settings key, the form that start() takes in and moves to one
  // file per event.
  void storeEvents(const QList<BoothEvent>& events) {
    defaults.setValue(QStringLiteral("savedAllEvents"), QJsonDocument(encodeJson(events).toArray()).toJson());
  }
  void storeActive(const BoothEvent& event) {
    defaults.setValue(QStringLiteral("savedActiveEvent"), QJsonDocument(encodeJson(event).toObject()).toJson());
  }
  // Events made here share the fixed clock's date, 800000000, and the default configuration with
  // its print limit of 400. Tests that patch the JSON text search for exactly these two values.
  BoothEvent event(const char* id, const char* name) {
    return {QString::fromLatin1(id), QString::fromUtf8(name), clock.now(), EventConfig::makeDefault({clock, uuids})};
  }
  // Syncs first, so changes still held back are part of the bytes returned. A test that wants to
  // see the file before the write has to open it itself.
  QByteArray settingsFile() {
    defaults.sync();
    QFile file(defaults.filePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // What the disk holds in a folder of stored events, after the turn's writes.
  QByteArray storedFile(const QString& path) {
    // The sync writes the event files too, not just the settings file.
    defaults.sync();
    QFile file(dir.filePath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The default folder is the one used before any sign-in; account X has events/account-X instead.
  // Id B in the default folder gives events/local/event-B.json.
  QJsonObject storedEvent(const QString& id, const QString& folder = QStringLiteral("events/local")) {
    return QJsonDocument::fromJson(storedFile(folder + QStringLiteral("/event-") + id + QStringLiteral(".json")))
        .object();
  }
  // The order file is a JSON array of ids. A missing file gives an empty list.
  QStringList storedOrder(const QString& folder = QStringLiteral("events/local")) {
    return QJsonDocument::fromJson(storedFile(folder + QStringLiteral("/order.json"))).toVariant().toStringList();
  }
  // Writes still held back go out before the folder is removed; otherwise they could bring files
  // back after it.
  void forgetStoredEvents() {
    defaults.sync();
    QDir(dir.filePath(QStringLiteral("events"))).removeRecursively();
  }

  // Has to be declared before the defaults, whose path is made from it. Members are destroyed in
  // reverse, so the defaults are gone before the folder is deleted.
  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  // The clock gives the suffix of every copy kept aside: 800000000 + 978307200 makes names ending
  // in _unreadable_1778307200. As it stands still, two copies of the same key or file in one test
  // would have the same name.
  test::FixedClock clock{Instant{800000000}};
  test::SequentialUuidSource uuids;
  test::InMemorySecureStore keyring;
};

// Keeps the list's order, so comparing the result checks the order as well as the ids.
QStringList ids(const QList<BoothEvent>& events) {
  QStringList result;
  for (const BoothEvent& e : events) result.append(e.id);
  return result;
}

TEST_F(AppSettingsTest, FirstStartKeepsOneEventAcrossRestarts) {
  auto settings = start();
  const BoothEvent first = settings->activeEvent();
  EXPECT_EQ(first.name, QStringLiteral("Mon Premier Événement"));
  EXPECT_EQ(settings->allEvents(), QList{first});
  EXPECT_EQ(storedOrder(), QStringList{first.id});
  EXPECT_EQ(storedEvent(first.id)["name"].toString(), first.name);
  // Stored at once, so a restart finds the same event instead of adding a new one.
  EXPECT_EQ(storedObject(QStringLiteral("savedActiveEvent"))["id"].toString(), first.id);

  // Had the first event not been stored, this start would make another one, with another id, and
  // the comparisons below would fail.
  auto restarted = start();
  EXPECT_EQ(restarted->activeEvent(), first);
  EXPECT_EQ(restarted->allEvents(), QList{first});
}

TEST_F(AppSettingsTest, ActiveEventAtStart) {
  const BoothEvent a = event("A", "Mariage"), b = event("B", "Salon"), c = event("C", "Gala");
  struct Case {
    const char* what;
    QString autoLaunch;
    BoothEvent storedActive;
    QString expectedActive;
    QStringList expectedList;
  };
  // In the second row Z is in neither A nor B, so the stored active event B decides. In the third
  // C is not in the stored list A, B, and the list becomes C, A, B.
  const Case cases[] = {
      {"auto-launch wins over the stored active event", "A", b, "A", {"A", "B"}},
      {"stale auto-launch falls back to the stored active event", "Z", b, "B", {"A", "B"}},
      {"stored active event missing from the list goes in front", "", c, "C", {"C", "A", "B"}},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.what);
    // The rows share one UserDefaults, so all three inputs are set again on each pass, the
    // auto-launch id even when it is empty.
    storeEvents({a, b});
    storeActive(t.storedActive);
    defaults.setValue(QStringLiteral("autoLaunchEventID"), t.autoLaunch);
    auto settings = start();
    EXPECT_EQ(settings->activeEvent().id, t.expectedActive);
    EXPECT_EQ(ids(settings->allEvents()), t.expectedList);
  }
}

TEST_F(AppSettingsTest, UnreadableListIsBackedUpByteForByte) {
  // Valid JSON, but its only event has no date, so no event of the list can be used and the whole
  // value counts as unreadable.
  const QByteArray broken = R"([{"id":"A","name":"Sans date","config":{}}])";
  defaults.setValue(QStringLiteral("savedAllEvents"), broken);
  storeActive(event("B", "Salon"));
  LogCapture log;
  auto settings = start();

  const QString backupKey = QStringLiteral("savedAllEvents_unreadable_%1").arg(800000000 + 978307200);
  EXPECT_EQ(defaults.data(backupKey), broken);
  EXPECT_EQ(log.lines(),
            QStringList{QStringLiteral("⚠️ Événements illisibles, copie conservée sous ") + backupKey});
  // The broken list gives nothing; B comes from the stored active event, which is put into the
  // list when missing there.
  EXPECT_EQ(ids(settings->allEvents()), QStringList{"B"});
}

TEST_F(AppSettingsTest, UnreadableTemplateIsDroppedAndTheStoredListKeptAside) {
  BoothEvent stored = event("A", "Mariage");
  QJsonObject json = encodeJson(stored).toObject();
  // Qt's JSON objects and arrays are values: json["config"] hands out a copy. The changed array
  // therefore goes back into the configuration, and that into the event, or the edit would be
  // lost.
  QJsonObject config = json["config"].toObject();
  QJsonArray designs = config["designs"].toArray();
  designs[0] = QJsonObject{{"id", "broken"}};
  config["designs"] = designs;
  json["config"] = config;
  const QByteArray raw = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
  defaults.setValue(QStringLiteral("savedAllEvents"), raw);
  // No active event is stored here, so this id is what makes A the active one.
  defaults.setValue(QStringLiteral("autoLaunchEventID"), QStringLiteral("A"));

  LogCapture log;
  auto settings = start();
  ASSERT_EQ(settings->allEvents().size(), 1);
  // The default configuration has two templates. The first was replaced by an object with nothing
  // but an id, so the second alone is left.
  EXPECT_EQ(settings->allEvents()[0].config.designs, QList{stored.config.designs[1]});
  EXPECT_EQ(defaults.data(QStringLiteral("savedAllEvents_unreadable_%1").arg(800000000 + 978307200)), raw);
}

TEST_F(AppSettingsTest, ANumberJsonCannotHoldInOneTemplateCostsThatTemplateOnly) {
  BoothEvent stored = event("A", "Mariage");
  // Grows the two default templates to six by copying them in turn: at size 2 a copy of the first
  // becomes design-2, at size 3 a copy of the second becomes design-3, and so on to design-5. Own
  // ids let the text search below find one template.
  while (stored.config.designs.size() < 6) {
    PrintDesign copy = stored.config.designs[stored.config.designs.size() % 2];
    copy.id = QStringLiteral("design-%1").arg(stored.config.designs.size());
    stored.config.designs.append(copy);
  }
  // The patch needs an element with a number in it; without one the search would run on into
  // another template.
  ASSERT_FALSE(stored.config.designs[3].elements.isEmpty());
  QByteArray raw = QJsonDocument(QJsonArray{encodeJson(stored)}).toJson(QJsonDocument::Compact);
  // The first number of the fourth template's first element.
  const qsizetype fourth = raw.indexOf("\"design-3\"");
  ASSERT_GT(fourth, 0);
  // Members are written in key order: a template's elements come before its id.
  const qsizetype elements = raw.lastIndexOf("\"elements\":[{", fourth);
  // From the template's first "x" the value runs from the colon to the next comma, so "x":5,"y"
  // would become "x":NaN,"y". The result is no longer valid JSON for the list as a whole, yet only
  // this template may be lost.
  const qsizetype colon = raw.indexOf(':', raw.indexOf("\"x\"", elements));
  const qsizetype end = raw.indexOf(',', colon);
  raw.replace(colon + 1, end - colon - 1, "NaN");
  defaults.setValue(QStringLiteral("savedAllEvents"), raw);
  defaults.setValue(QStringLiteral("autoLaunchEventID"), QStringLiteral("A"));

  LogCapture log;
  auto settings = start();
  ASSERT_EQ(settings->allEvents().size(), 1);
  // Index 3 is design-3, the one patched. The other five must come back equal and in the same
  // order.
  QList<PrintDesign> kept = stored.config.designs;
  kept.removeAt(3);
  EXPECT_EQ(settings->allEvents()[0].config.designs, kept);
  const QString backupKey = QStringLiteral("savedAllEvents_unreadable_%1").arg(800000000 + 978307200);
  EXPECT_EQ(defaults.data(backupKey), raw);
  EXPECT_TRUE(log.lines().contains(
      QStringLiteral("⚠️ Modèles d'impression illisibles ignorés, copie conservée sous ") + backupKey))
      << log.lines().join('\n').toStdString();
}

// What reading the stored list costs: never more than the broken setting or
// the broken event, everything lost kept aside byte for byte, one line each.
TEST_F(AppSettingsTest, WhatCannotBeReadCostsAsLittleAsPossibleAndIsKeptAside) {
  const QString backupKey = QStringLiteral("savedAllEvents_unreadable_%1").arg(800000000 + 978307200);
  // The compact form has no spaces, which the byte patterns below count on: "printLimit":400 would
  // not be found in the indented form.
  const auto compact = [&](const QList<BoothEvent>& events) {
    return QJsonDocument(encodeJson(events).toArray()).toJson(QJsonDocument::Compact);
  };
  const BoothEvent a = event("A", "Mariage");
  const BoothEvent b = event("B", "Salon");
  const QByteArray clean = compact({a, b});
  // Takes the list apart and writes each changed copy back outwards, from configuration to event
  // to array. Both designs are incomplete in their own way, so the first event has no readable
  // template left.
  QJsonArray noTemplates = QJsonDocument::fromJson(clean).array();
  QJsonObject first = noTemplates[0].toObject();
  QJsonObject firstConfig = first["config"].toObject();
  firstConfig["designs"] = QJsonArray{QJsonObject{{"id", "x"}}, QJsonObject{{"name", "y"}}};
  first["config"] = firstConfig;
  noTemplates[0] = first;
  const QString reset = QStringLiteral("⚠️ Réglage illisible remis par défaut : ");
  // The first event only: both share their date and print limit.
  const auto inFirst = [&](const QByteArray& from, const QByteArray& to) {
    // Works on a copy, so the next row starts from the unchanged list. indexOf finds the first
    // match, which lies in event A; B keeps its value.
    QByteArray bytes = clean;
    return bytes.replace(bytes.indexOf(from), from.size(), to);
  };

  struct Case {
    const char* what;
    QByteArray stored;
    QStringList ids;
    QStringList log;  // each line followed by the backup key where one is made
    // When true, the row's last log line must be the one that ends with the backup key, which the
    // loop appends.
    bool keptAside;
  };
  // A broken setting costs the setting and both events stay; a broken date costs the event, as it
  // has no default. 1e400 is beyond what a double holds, and 1e13 seconds is over 300,000 years.
  // Both date rows lose A but log differently: NaN is named by its position [0] before the line
  // about the copy, 1e13 has the line about the copy alone.
  const Case cases[] = {
      {"a readable list", clean, {"A", "B"}, {}, false},
      {"every template unreadable",
       QJsonDocument(noTemplates).toJson(QJsonDocument::Compact),
       {"A", "B"},
       {reset + "designs", "⚠️ Réglages illisibles remis par défaut, copie conservée sous "},
       true},
      {"a wrongly typed setting",
       inFirst("\"printLimit\":400", "\"printLimit\":\"x\""),
       {"A", "B"},
       {reset + "printLimit", "⚠️ Réglages illisibles remis par défaut, copie conservée sous "},
       true},
      {"a number JSON cannot hold",
       inFirst("\"printLimit\":400", "\"printLimit\":1e400"),
       {"A", "B"},
       {reset + "printLimit", "⚠️ Réglages illisibles remis par défaut, copie conservée sous "},
       true},
      {"a literal that is not JSON as a date",
       inFirst("\"date\":800000000", "\"date\":NaN"),
       {"B"},
       {"⚠️ Événement illisible ignoré : [0]",
        "⚠️ Événements illisibles ignorés, copie conservée sous "},
       true},
      {"a date after the year 9999",
       inFirst("\"date\":800000000", "\"date\":1e13"),
       {"B"},
       {"⚠️ Événements illisibles, copie conservée sous "},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The clock stands still, so each row would use the same backup key. It is removed with the
    // stored files, or the check that a readable list makes no copy would find the one of an
    // earlier row.
    forgetStoredEvents();
    defaults.remove(backupKey);
    defaults.setValue(QStringLiteral("savedAllEvents"), c.stored);
    // B is readable in every row, so the active event is always found in the list and adds no
    // entry of its own.
    storeActive(b);
    defaults.remove(QStringLiteral("autoLaunchEventID"));
    LogCapture log;
    auto settings = start();
    EXPECT_EQ(ids(settings->allEvents()), c.ids);
    QStringList expected = c.log;
    // For the row with printLimit the expected log becomes the reset line as it is, then the copy
    // line with the key at its end. last() needs a non-empty list, so a row that keeps a copy has
    // to expect at least one line.
    if (c.keptAside) expected.last() += backupKey;
    EXPECT_EQ(log.lines(), expected);
    EXPECT_EQ(defaults.contains(backupKey), c.keptAside);
    if (c.keptAside) {
      EXPECT_EQ(defaults.data(backupKey), c.stored);
    }
  }
}

TEST_F(AppSettingsTest, TheSameBrokenEventStoredTwiceIsLoggedAndKeptAsideOnce) {
  BoothEvent a = event("A", "Mariage");
  const QByteArray broken = QJsonDocument(encodeJson(a).toObject())
                                .toJson(QJsonDocument::Compact)
                                .replace("\"printLimit\":400", "\"printLimit\":\"x\"");
  // The list entry and the active copy are the same bytes. They are read separately, yet the
  // setting may be reported only once.
  defaults.setValue(QStringLiteral("savedAllEvents"), '[' + broken + ']');
  defaults.setValue(QStringLiteral("savedActiveEvent"), broken);
  LogCapture log;
  auto settings = start();
  EXPECT_EQ(log.lines().filter(QStringLiteral("printLimit")).size(), 1) << log.lines().join('\n').toStdString();
  EXPECT_EQ(settings->activeEvent().config.printLimit, 400);
}

TEST_F(AppSettingsTest, OneGestureIsOneFileWriteAtTheEndOfTheTurn) {
  auto settings = start();
  // Lets the writes of the first start go out, so the bytes read next are a settled state to
  // compare with.
  QCoreApplication::processEvents();
  const QByteArray before = settingsFile();
  settings->updateActiveEvent([](BoothEvent& e) { e.config.printLimit = 12; });
  settings->updateActiveEvent([](BoothEvent& e) { e.config.autoPrintCopies = 2; });
  // Opened directly, because settingsFile() would sync and cause the very write that must not have
  // happened yet.
  QFile file(defaults.filePath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before) << "nothing written before the turn ends";
  QCoreApplication::processEvents();
  // A new UserDefaults on the same path knows only what the file holds, so both changes are proven
  // to be on disk.
  UserDefaults fromDisk(defaults.filePath());
  const AppSettings restarted(fromDisk, keyring, ValueSources{clock, uuids});
  EXPECT_EQ(restarted.activeEvent().config.printLimit, 12);
  EXPECT_EQ(restarted.activeEvent().config.autoPrintCopies, 2);
}

TEST_F(AppSettingsTest, WritingTheActiveEventUpdatesTheListOnlyWhenItDiffers) {
  auto settings = start();
  QSignalSpy listChanges(settings.get(), &AppSettings::allEventsChanged);

  settings->setActiveEvent(settings->activeEvent());
  EXPECT_EQ(listChanges.count(), 0);

  settings->updateActiveEvent([](BoothEvent& e) { e.config.printLimit = 50; });
  EXPECT_EQ(listChanges.count(), 1);
  EXPECT_EQ(settings->allEvents()[0].config.printLimit, 50);
  EXPECT_EQ(storedEvent(settings->activeEvent().id)["config"].toObject()["printLimit"].toInt(), 50);

  // While running, an active event from outside the list is stored as active but not added to the
  // list. Only a start puts it in front.
  const BoothEvent outsider = event("X", "Hors liste");
  settings->setActiveEvent(outsider);
  EXPECT_EQ(listChanges.count(), 1);
  EXPECT_EQ(settings->allEvents().size(), 1);
  EXPECT_EQ(storedObject(QStringLiteral("savedActiveEvent"))["id"].toString(), QStringLiteral("X"));
}

TEST_F(AppSettingsTest, ConfigurationBridgeReadsAndWritesByKey) {
  auto settings = start();
  EXPECT_EQ(settings->configValue(QStringLiteral("printLimit")).toInt(), 400);
  // The bridge gives the keyboard layout as text and turns such text back into the enum value when
  // it is set, as the write below shows.
  EXPECT_EQ(settings->configValue(QStringLiteral("keyboardLayout")).toString(), QStringLiteral("QWERTZ (Suisse)"));
  EXPECT_TRUE(settings->setConfigValue(QStringLiteral("printLimit"), 12));
  EXPECT_EQ(settings->activeEvent().config.printLimit, 12);
  EXPECT_EQ(settings->activeConfig().value(QStringLiteral("printLimit")).toInt(), 12);
  EXPECT_EQ(settings->activeConfig().size(), EventConfig::fieldCount);
  EXPECT_TRUE(settings->setConfigValue(QStringLiteral("keyboardLayout"), QStringLiteral("QWERTY (US)")));
  EXPECT_EQ(settings->activeEvent().config.keyboardLayout, KeyboardLayout::qwertyUS);

  // Reading one key depends on the whole configuration having a JSON form, so a NaN zoom makes
  // even printLimit come back null.
  settings->updateActiveEvent([](BoothEvent& e) { e.config.liveViewZoom = std::nan(""); });
  LogCapture log;
  EXPECT_TRUE(settings->configValue(QStringLiteral("printLimit")).isNull()) << "no JSON form: nothing, and no crash";
  // The zoom is made finite again, so the two refusals below come from the wrong type and the
  // unknown key and not from the NaN.
  settings->updateActiveEvent([](BoothEvent& e) { e.config.liveViewZoom = 1; });
  EXPECT_FALSE(settings->setConfigValue(QStringLiteral("printLimit"), QStringLiteral("many")));
  EXPECT_FALSE(settings->setConfigValue(QStringLiteral("noSuchKey"), 1));
  EXPECT_EQ(settings->activeEvent().config.printLimit, 12);
}

// Token handling against whichever keyring the test is given.
void checkTokenLifecycle(AppSettingsTest& test, AppSettings& settings, SecureStore& keyring,
                         const std::function<QJsonObject(const QString&)>& stored) {
  // Tokens are filed by event id, so the name stays right only while the active event stays the
  // same, as it does through this function.
  const QString item = QStringLiteral("ig_token_") + settings.activeEvent().id;
  settings.updateActiveEvent([](BoothEvent& e) { e.config.instagramAccessToken = QStringLiteral("token-1"); });
  EXPECT_EQ(keyring.read(secretsService, item).secret, "token-1");
  // The settings keep the event with its token blanked; the keyring alone has the value.
  EXPECT_EQ(stored(QStringLiteral("savedActiveEvent"))["config"].toObject()["instagramAccessToken"].toString(), "");

  settings.updateActiveEvent([](BoothEvent& e) { e.config.instagramAccessToken = QStringLiteral("token-2"); });
  EXPECT_EQ(keyring.read(secretsService, item).secret, "token-2");

  // An emptied token removes the item: the answer must be NotFound, not an empty secret.
  settings.updateActiveEvent([](BoothEvent& e) { e.config.instagramAccessToken.clear(); });
  EXPECT_EQ(keyring.read(secretsService, item).status, SecureStore::Status::NotFound);
  (void)test;
}

TEST_F(AppSettingsTest, TokensLiveInTheKeyringOnly) {
  auto settings = start();
  // storedObject() is protected, so the free function cannot call it. The lambda is made inside
  // the test, which derives from the fixture, and carries that access along.
  checkTokenLifecycle(*this, *settings, keyring, [&](const QString& key) { return storedObject(key); });
  // The prefix covers both token-1 and token-2.
  EXPECT_FALSE(settingsFile().contains("token-"));
}

TEST_F(AppSettingsTest, TokensInARealKeyring) {
  // Without a session bus the test is skipped, unless LUMORA_REQUIRE_KEYRING is 1, which turns the
  // absence into a failure so that a run meant to cover the keyring cannot pass without it.
  if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
    if (qEnvironmentVariable("LUMORA_REQUIRE_KEYRING") == "1") FAIL() << "no D-Bus session for the keyring";
    GTEST_SKIP() << "no D-Bus session bus";
  }
  LibsecretStore real;
  auto settings = start(real);
  checkTokenLifecycle(*this, *settings, real, [&](const QString& key) { return storedObject(key); });

  settings->updateActiveEvent([](BoothEvent& e) { e.config.instagramAccessToken = QStringLiteral("kept"); });
  auto restarted = start(real);
  EXPECT_EQ(restarted->activeEvent().config.instagramAccessToken, QStringLiteral("kept"));
  // This keyring outlives the temporary folder, so the item has to be removed by hand. The checks
  // before it are EXPECTs, which do not end the test, so a failed one does not skip the removal.
  real.remove(secretsService, QStringLiteral("ig_token_") + settings->activeEvent().id);
}

TEST_F(AppSettingsTest, LockedKeyringNeverCostsTheStoredToken) {
  auto settings = start();
  settings->updateActiveEvent([](BoothEvent& e) { e.config.instagramAccessToken = QStringLiteral("secret"); });
  const QString item = QStringLiteral("ig_token_") + settings->activeEvent().id;

  keyring.available = false;
  auto locked = start();
  EXPECT_TRUE(locked->activeEvent().config.instagramAccessToken.isEmpty()) << "unknown, shown as none";
  // The event is written with an empty token, first with the keyring locked and then with it open.
  // Neither may pass for a token the user cleared, which would delete the item. The second write
  // is the harder one, since the keyring would now carry out a removal.
  locked->updateActiveEvent([](BoothEvent& e) { e.config.printLimit = 9; });
  keyring.available = true;
  locked->updateActiveEvent([](BoothEvent& e) { e.config.printLimit = 10; });
  EXPECT_EQ(keyring.items.value(secretsService + u'/' + item), "secret");

  auto unlocked = start();
  EXPECT_EQ(unlocked->activeEvent().config.instagramAccessToken, QStringLiteral("secret"));
  EXPECT_EQ(unlocked->activeEvent().config.printLimit, 10);
}

// Settings files written before the tokens moved to the keyring hold them in
// clear in every stored copy of an event, the active one and the other
// accounts' included.
TEST_F(AppSettingsTest, TokensLeftInClearInTheSettingsFileMoveToTheKeyringAtStart) {
  struct Case {
    const char* what;
    const char* keyringHolds;  // the token already in the keyring; none when null
    bool keyringAnswers;       // at the first start; it answers at the next
    const char* tokenAfter;
  };
  const Case cases[] = {
      {"moved to an empty keyring", nullptr, true, "old-secret"},
      {"the keyring's own token wins over the old copy", "newer-secret", true, "newer-secret"},
      {"a locked keyring leaves the copy as it is until it answers", nullptr, false, "old-secret"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row has its own folder, settings file and keyring, so no token of an earlier row can
    // turn up in the search for "secret".
    QTemporaryDir folder;
    UserDefaults file(folder.filePath(QStringLiteral("settings.ini")));
    const auto fileText = [&] {
      file.sync();
      QFile written(file.filePath());
      return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    };
    test::InMemorySecureStore secrets;
    BoothEvent active = event("A", "Mariage");
    active.config.instagramAccessToken = QStringLiteral("old-secret");
    BoothEvent other = event("B", "Salon");
    other.config.instagramAccessToken = QStringLiteral("other-account-secret");
    const auto eventBytes = [](const BoothEvent& e) { return QJsonDocument(encodeJson(e).toObject()).toJson(); };
    const auto listBytes = [](const QList<BoothEvent>& events) {
      return QJsonDocument(encodeJson(events).toArray()).toJson();
    };
    // The active copy alone holds the token: the list was written after the split.
    BoothEvent listed = active;
    // Only the active copy can supply A's token now, so a move that looked at the list alone would
    // lose it.
    listed.config.instagramAccessToken.clear();
    file.setValue(QStringLiteral("savedAllEvents"), listBytes({listed}));
    file.setValue(QStringLiteral("savedActiveEvent"), eventBytes(active));
    file.setValue(QStringLiteral("savedAllEvents_OTHER"), listBytes({other}));
    file.setValue(QStringLiteral("savedActiveEvent_OTHER"), eventBytes(other));
    if (c.keyringHolds)
      secrets.items.insert(secretsService + QStringLiteral("/ig_token_A"), QByteArray(c.keyringHolds));
    secrets.available = c.keyringAnswers;

    const auto launch = [&] { return std::make_unique<AppSettings>(file, secrets, ValueSources{clock, uuids}); };
    // The object is dropped at once: constructing it is what moves the tokens.
    launch();
    // Every token in the table contains "secret", so one search covers them all. With the keyring
    // answering nothing may be left; with it locked the clear copies must still be there, since no
    // other copy exists.
    EXPECT_EQ(!fileText().contains("secret"), c.keyringAnswers) << "a token the keyring did not take stays";
    // From here on the keyring answers in each row, so a move put off at the first start is made
    // up for at the second.
    secrets.available = true;
    auto restarted = launch();

    EXPECT_EQ(restarted->activeEvent().config.instagramAccessToken, QString::fromUtf8(c.tokenAfter));
    EXPECT_FALSE(fileText().contains("secret")) << fileText().toStdString();
    EXPECT_EQ(secrets.items.value(secretsService + QStringLiteral("/ig_token_A")), QByteArray(c.tokenAfter));
    // The other account was never switched to, yet its token is moved as well, under its own
    // event's id.
    EXPECT_EQ(secrets.items.value(secretsService + QStringLiteral("/ig_token_B")), "other-account-secret");
    EXPECT_EQ(QJsonDocument::fromJson(file.data(QStringLiteral("savedActiveEvent_OTHER")))["id"].toString(), "B")
        << "the other account's copy stays, without its token";
  }
}

TEST_F(AppSettingsTest, UnchangedTokensAreNotWrittenAgain) {
  auto settings = start();
  settings->updateActiveEvent([](BoothEvent& e) { e.config.instagramAccessToken = QStringLiteral("t"); });
  const int writes = keyring.writeCount;
  // Each change writes the event again, with print limits 0 to 4, but the token stays "t" and must
  // not cost a keyring write.
  for (int i = 0; i < 5; ++i) settings->updateActiveEvent([i](BoothEvent& e) { e.config.printLimit = i; });
  EXPECT_EQ(keyring.writeCount, writes);
}

TEST_F(AppSettingsTest, AccountSwitches) {
  auto settings = start();
  const BoothEvent anonymous = settings->activeEvent();

  settings->switchAccount(QStringLiteral("X"));  // first sign-in ever keeps the events made before it
  EXPECT_EQ(settings->allEvents(), QList{anonymous});
  EXPECT_EQ(settings->activeEvent(), anonymous);

  settings->setAllEvents({anonymous, event("X2", "Second")});
  // Set straight in the defaults. The switch to Y has to take it away, as X2 is not one of Y's
  // events, and the return to X has to bring it back.
  defaults.setValue(QStringLiteral("autoLaunchEventID"), QStringLiteral("X2"));
  settings->setActiveEvent(settings->allEvents()[1]);

  const QByteArray before = settingsFile();
  settings->switchAccount(QStringLiteral("X"));
  EXPECT_EQ(settingsFile(), before) << "switching to the current account changes nothing";

  // Nothing is stored for Y, so it gets a first event of its own, with a new id. Only the first
  // sign-in takes over the events already there.
  settings->switchAccount(QStringLiteral("Y"));
  ASSERT_EQ(settings->allEvents().size(), 1);
  EXPECT_EQ(settings->allEvents()[0].name, QStringLiteral("Mon Premier Événement"));
  EXPECT_NE(settings->activeEvent().id, anonymous.id);
  EXPECT_FALSE(defaults.contains(QStringLiteral("autoLaunchEventID")));

  settings->switchAccount(QStringLiteral("X"));
  EXPECT_EQ(ids(settings->allEvents()), (QStringList{anonymous.id, "X2"}));
  EXPECT_EQ(settings->activeEvent().id, QStringLiteral("X2"));
  EXPECT_EQ(defaults.string(QStringLiteral("autoLaunchEventID")), QStringLiteral("X2"));
  EXPECT_EQ(defaults.string(QStringLiteral("lastActiveAccountID")), QStringLiteral("X"));
}

TEST_F(AppSettingsTest, UnreadableAccountDataIsKeptAsideBeforeItIsReplaced) {
  auto settings = start();
  settings->switchAccount(QStringLiteral("X"));
  // An id without a date cannot be read as an event. The file is written before the switch,
  // because the switch is what reads the account's folder.
  const QByteArray broken = "{\"id\":\"Y1\"}";
  ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("events/account-Y"))));
  QFile file(dir.filePath(QStringLiteral("events/account-Y/event-Y1.json")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(broken) == broken.size());
  file.close();

  LogCapture log;
  settings->switchAccount(QStringLiteral("Y"));
  // The copy lies beside the original, with the suffix after the full file name:
  // event-Y1.json_unreadable_1778307200.
  const QString keptAside = QStringLiteral("events/account-Y/event-Y1.json_unreadable_%1").arg(800000000 + 978307200);
  EXPECT_EQ(storedFile(keptAside), broken);
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("⚠️ Événements illisibles ignorés, copie conservée sous ") +
                                     dir.filePath(keptAside)});
  EXPECT_EQ(settings->allEvents().size(), 1) << "the account starts fresh";
  EXPECT_NE(settings->allEvents()[0].id, QStringLiteral("Y1"));
}

// A settings file written when the whole list lived in it: each account's
// list goes to its own folder once, in its order, and leaves the file.
TEST_F(AppSettingsTest, ListsStoredInTheSettingsFileAreTakenInOnceForEveryAccount) {
  const BoothEvent a = event("A", "Mariage"), b = event("B", "Salon"), c = event("C", "Gala"), d = event("D", "Bal");
  defaults.setValue(QStringLiteral("lastActiveAccountID"), QStringLiteral("X"));
  // Stored as B, A on purpose: sorting by id or file name would give A, B, so the checks show that
  // the stored order is kept. X also has a suffixed list with B alone; as X is the current
  // account, the list without a suffix wins, hence B, A below.
  storeEvents({b, a});
  storeActive(a);
  defaults.setValue(QStringLiteral("savedAllEvents_X"), QJsonDocument(encodeJson(QList{b}).toArray()).toJson());
  defaults.setValue(QStringLiteral("savedAllEvents_Y"), QJsonDocument(encodeJson(QList{d, c}).toArray()).toJson());
  defaults.setValue(QStringLiteral("savedActiveEvent_Y"), QJsonDocument(encodeJson(c).toObject()).toJson());
  defaults.sync();

  {
    auto settings = start();
    EXPECT_EQ(ids(settings->allEvents()), (QStringList{"B", "A"}));
    EXPECT_EQ(settings->activeEvent().id, QStringLiteral("A"));
  }
  const QByteArray file = settingsFile();
  // The search matches the suffixed keys too, so the lists of X and Y must both have left the
  // file, though only X was in use.
  EXPECT_FALSE(file.contains("savedAllEvents")) << file.toStdString();
  EXPECT_TRUE(file.contains("savedActiveEvent_Y")) << "the active copies stay where they were";
  EXPECT_EQ(storedOrder(QStringLiteral("events/account-X")), (QStringList{"B", "A"}));
  EXPECT_EQ(storedOrder(QStringLiteral("events/account-Y")), (QStringList{"D", "C"}));
  EXPECT_EQ(storedEvent(QStringLiteral("C"), QStringLiteral("events/account-Y"))["name"].toString(), "Gala");

  UserDefaults fromDisk(defaults.filePath());
  AppSettings restarted(fromDisk, keyring, ValueSources{clock, uuids});
  EXPECT_EQ(restarted.allEvents(), (QList{b, a}));
  restarted.switchAccount(QStringLiteral("Y"));
  EXPECT_EQ(restarted.allEvents(), (QList{d, c}));
  // D is first in Y's list, so C can only come from Y's stored active copy.
  EXPECT_EQ(restarted.activeEvent(), c);
  restarted.switchAccount(QStringLiteral("X"));
  EXPECT_EQ(restarted.allEvents(), (QList{b, a}));
  EXPECT_EQ(restarted.activeEvent(), a);
}

TEST_F(AppSettingsTest, TheEventsOfTheFirstSignInMoveToTheAccountsFolder) {
  auto settings = start();
  settings->setAllEvents({settings->activeEvent(), event("B", "Salon")});
  const QStringList before = ids(settings->allEvents());
  settings->switchAccount(QStringLiteral("X"));
  EXPECT_EQ(storedOrder(QStringLiteral("events/account-X")), before);
  // The lookup of the order above has synced, so the move is complete on disk when the folder is
  // checked.
  EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("events/local"))).isEmpty());
  EXPECT_EQ(ids(start()->allEvents()), before);
}

// Every stored event but the broken one stays; the broken file is moved
// aside whole, where the next write cannot reach it.
TEST_F(AppSettingsTest, ABrokenEventFileCostsThatEventAtMostAndIsKeptAside) {
  const QString keptAside = QStringLiteral("events/local/event-B.json_unreadable_%1").arg(800000000 + 978307200);
  const QByteArray readable = QJsonDocument(encodeJson(event("B", "Salon")).toObject()).toJson(QJsonDocument::Compact);
  struct Case {
    const char* what;
    QByteArray stored;  // event B's file
    QStringList ids;
    QString line;  // followed by where the copy is
  };
  // The second row gives its length of 10 because the text starts with a zero byte, which would
  // otherwise end it: two odd bytes, a space and seven letters. The last row differs from the
  // others in that B stays in the list and only its print limit falls back, but the file is still
  // kept aside whole.
  const Case cases[] = {
      {"cut short",
       readable.left(readable.size() / 2),
       {"A", "C"},
       "⚠️ Événements illisibles ignorés, copie conservée sous "},
      {"not JSON at all",
       QByteArray("\x00\xff garbage", 10),
       {"A", "C"},
       "⚠️ Événements illisibles ignorés, copie conservée sous "},
      {"without a date",
       QByteArray(R"({"id":"B","name":"Salon","config":{}})"),
       {"A", "C"},
       "⚠️ Événements illisibles ignorés, copie conservée sous "},
      {"a wrongly typed setting",
       QByteArray(readable).replace("\"printLimit\":400", "\"printLimit\":\"x\""),
       {"A", "B", "C"},
       "⚠️ Réglages illisibles remis par défaut, copie conservée sous "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The copies kept aside lie in this folder too, so removing it also clears the one an earlier
    // row left under the same name.
    forgetStoredEvents();
    defaults.remove(QStringLiteral("savedActiveEvent"));
    {
      auto first = start();
      first->setAllEvents({event("A", "Mariage"), event("B", "Salon"), event("C", "Gala")});
      // A is made active because a stored active event missing from the list is put back into it:
      // with B active, its loss would not show.
      first->setActiveEvent(first->allEvents()[0]);
    }
    // All writes must be out before B's file is overwritten, or a late one would replace the
    // broken bytes.
    defaults.sync();
    QFile file(dir.filePath(QStringLiteral("events/local/event-B.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.stored);
    file.close();

    LogCapture log;
    auto settings = start();
    EXPECT_EQ(ids(settings->allEvents()), c.ids);
    // Compares only the lines about a copy, so a further line naming the reset setting does not
    // matter here.
    EXPECT_EQ(log.lines().filter(QStringLiteral("copie conservée")), QStringList{c.line + dir.filePath(keptAside)});
    EXPECT_EQ(storedFile(keptAside), c.stored);
    EXPECT_EQ(ids(start()->allEvents()), c.ids) << "read again without a word";
  }
}

// Each stored event's file, and the order's, with what tells a rewrite.
struct FileStamp {
  // A file replaced by a new one gets another inode, and one written in place another modification
  // time. Comparing both notices either way of writing.
  ino_t inode = 0;
  qint64 modified = 0;
  bool operator==(const FileStamp&) const = default;
};
// The map is sorted by file name, which makes its keys comparable with a fixed list.
QMap<QString, FileStamp> stamps(const QString& folder) {
  QMap<QString, FileStamp> result;
  for (const QString& name : QDir(folder).entryList(QDir::Files)) {
    struct stat status {};
    // A file that is gone between the listing and this call is left out.
    if (::stat(QFile::encodeName(folder + u'/' + name).constData(), &status) != 0) continue;
    // Seconds and nanoseconds are joined into one number: 5 s and 7 ns give 5000000007. Whole
    // seconds would miss a rewrite within the same second.
    result.insert(name, {status.st_ino, qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec});
  }
  return result;
}

TEST_F(AppSettingsTest, AChangeWritesOnlyTheFilesOfWhatChanged) {
  const QString folder = dir.filePath(QStringLiteral("events/local"));
  auto settings = start();
  const BoothEvent first = settings->activeEvent();
  const QString firstFile = QStringLiteral("event-") + first.id + QStringLiteral(".json");
  settings->setAllEvents({first, event("B", "Salon"), event("C", "Gala")});
  defaults.sync();
  QMap<QString, FileStamp> before = stamps(folder);
  // The expected key order holds as long as the first event's id sorts before B.
  ASSERT_EQ(before.keys(), (QStringList{firstFile, "event-B.json", "event-C.json", "order.json"}));

  settings->updateActiveEvent([](BoothEvent& e) { e.config.printLimit = 12; });
  settings->updateActiveEvent([](BoothEvent& e) { e.config.autoPrintCopies = 2; });
  QCoreApplication::processEvents();
  QMap<QString, FileStamp> after = stamps(folder);
  // take() removes the changed file from both maps as it compares the stamps, so what is left has
  // to be equal: B, C and the order untouched.
  EXPECT_NE(after.take(firstFile), before.take(firstFile));
  EXPECT_EQ(after, before) << "the other events and the order are not written";

  before = stamps(folder);
  // Leaves out index 1, event B. Only its file and the order may change, so A's and C's stamps are
  // compared below.
  settings->setAllEvents({settings->allEvents()[0], settings->allEvents()[2]});
  QCoreApplication::processEvents();
  after = stamps(folder);
  EXPECT_FALSE(after.contains(QStringLiteral("event-B.json"))) << "a deleted event's file goes";
  EXPECT_NE(after.take(QStringLiteral("order.json")), before.take(QStringLiteral("order.json")));
  before.remove(QStringLiteral("event-B.json"));
  EXPECT_EQ(after, before);
  EXPECT_EQ(storedOrder(), (QStringList{first.id, "C"}));

  UserDefaults fromDisk(defaults.filePath());
  const AppSettings restarted(fromDisk, keyring, ValueSources{clock, uuids});
  EXPECT_EQ(ids(restarted.allEvents()), (QStringList{first.id, "C"}));
  EXPECT_EQ(restarted.allEvents()[0].config.printLimit, 12);
}

// A file that cannot be written is said, never taken for stored, and written
// at the next write once the disk takes it.
TEST_F(AppSettingsTest, AnEventFileThatCannotBeWrittenIsReportedAndWrittenLater) {
  auto settings = start();
  // The first start's file has to be on disk, or there would be nothing to remove below.
  defaults.sync();
  const QString path =
      dir.filePath(QStringLiteral("events/local/event-") + settings->activeEvent().id + QStringLiteral(".json"));
  // In the file's place, something no write can replace, whoever runs the test.
  ASSERT_TRUE(QFile::remove(path));
  // Makes a folder with another folder in it where the file belongs. A file cannot be renamed over
  // it or opened for writing there, whatever the user's rights, while a read-only mode would not
  // stop root.
  ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/held")));

  LogCapture log;
  settings->updateActiveEvent([](BoothEvent& e) { e.config.printLimit = 12; });
  QCoreApplication::processEvents();
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("⚠️ Réglages non enregistrés : ") + path});
  // The failed write is still pending: sync() tries it again and returns false, without logging a
  // second time.
  EXPECT_FALSE(defaults.sync());
  EXPECT_EQ(log.lines().size(), 1) << "said once until a write succeeds";

  ASSERT_TRUE(QDir(path).removeRecursively());
  // No setting has changed since the failure, so this success shows that the content was kept for
  // a later write.
  EXPECT_TRUE(defaults.sync());
  UserDefaults fromDisk(defaults.filePath());
  const AppSettings restarted(fromDisk, keyring, ValueSources{clock, uuids});
  EXPECT_EQ(restarted.allEvents()[0].config.printLimit, 12);
}

TEST_F(AppSettingsTest, MonitoringConfigurationIsStoredOnceForAllAccounts) {
  // Valid JSON with a single member. The expected result is the plain default, so the value is
  // dropped as a whole.
  defaults.setValue(QStringLiteral("monitoringConfig"), QByteArray("{\"isEnabled\":true}"));
  auto settings = start();
  EXPECT_EQ(settings->monitoringConfig(), MonitoringConfig{}) << "unreadable: defaults, silently";

  MonitoringConfig config;
  config.isEnabled = true;
  config.ntfyTopic = QStringLiteral("booth-7");
  settings->setMonitoringConfig(config);
  // The lists and the auto-launch id change with the account; this value must come through the
  // switch and a new start unchanged.
  settings->switchAccount(QStringLiteral("Z"));
  EXPECT_EQ(start()->monitoringConfig(), config);
}

}  // namespace
}  // namespace lumora
