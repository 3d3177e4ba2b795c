/*
 * Covers the interface language from the stored choice to the texts on screen, and the relaunch
 * that applies it. The first tests read and write the choice in a settings file and check the
 * order of the relaunch steps. The next ones install a catalogue and compare texts, plurals and
 * dates, while another reads the catalogue sources themselves to find missing translations or lost
 * placeholders. The last ones decide who starts the next run and with which exit status.
 * Translators, the default locale and the environment belong to the whole process, so the tests
 * hold them in scopes or put them back.
 */
#include "shell/AppLanguage.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "settings/LocalizedRawValue.h"
#include "settings/PrintFormat.h"
#include "shell/RelaunchSteps.h"
#include "supervision/RecoveryMenuAction.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(AppLanguageTest, CurrentChoice) {
  struct Case {
    std::optional<QStringList> stored;
    AppLanguage current;
  };
  // Only the first entry counts and it must match exactly: {"de", "fr"} gives German, while
  // "fr-CH" and the capital "DE" fall back to the system's language.
  const Case cases[] = {
      {std::nullopt, AppLanguage::system},
      {QStringList{}, AppLanguage::system},
      {QStringList{"fr-CH"}, AppLanguage::system},
      {QStringList{"DE"}, AppLanguage::system},
      {QStringList{"de", "fr"}, AppLanguage::de},
      {QStringList{"en"}, AppLanguage::en},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
    if (c.stored) defaults.setValue(appleLanguagesKey, *c.stored);
    EXPECT_EQ(currentAppLanguage(defaults), c.current) << (c.stored ? c.stored->join(',').toStdString() : "absent");
  }
}

TEST(AppLanguageTest, StoringAChoice) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("settings.ini"));
  UserDefaults defaults(file);
  storeAppLanguage(AppLanguage::en, defaults);
  // A second UserDefaults on the same file sees only what has been written out, so this proves
  // that the choice is on disk and not just in memory.
  EXPECT_EQ(UserDefaults(file).value(appleLanguagesKey).toStringList(), QStringList{"en"}) << "on disk before a relaunch";
  storeAppLanguage(AppLanguage::system, defaults);
  // The system's language is stored as the absence of the key, not as a value of its own.
  EXPECT_FALSE(UserDefaults(file).contains(appleLanguagesKey));
  EXPECT_EQ(currentAppLanguage(defaults), AppLanguage::system);
}

TEST(AppLanguageTest, RelaunchStoresMarksCleanStartsAndQuitsOnlyOnceTheNewInstanceRuns) {
  struct Case {
    const char* shows;
    bool started;
    QStringList steps;
  };
  const Case cases[] = {
      {"the new instance runs", true, {"mark clean (choice on disk)", "start", "quit"}},
      {"the start fails: this run goes on", false, {"mark clean (choice on disk)", "start", "keep running"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    LogCapture log;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("settings.ini"));
    UserDefaults defaults(file);
    QStringList steps;
    const bool quits = applyAndRelaunch(
        AppLanguage::de, defaults,
        {.markSessionClean =
             [&] {
               // Reads the file from inside the callback, which ties the order down: the choice
               // must be on disk before the session is marked clean and the new instance starts.
               const bool stored = UserDefaults(file).value(appleLanguagesKey).toStringList() == QStringList{"de"};
               steps << (stored ? "mark clean (choice on disk)" : "mark clean (choice not stored yet)");
             },
         .startNewInstance =
             [&] {
               steps << "start";
               return c.started;
             },
         .keepRunning = [&] { steps << "keep running"; },
         .quit = [&] { steps << "quit"; }});
    EXPECT_EQ(steps, c.steps);
    // The result tells the caller whether this run ends. When the start fails, keepRunning is
    // called in place of quit and the log says that the language waits for the next launch.
    EXPECT_EQ(quits, c.started);
    EXPECT_EQ(log.lines().contains("❌ Redémarrage impossible : la langue s'appliquera au prochain lancement"),
              !c.started);
  }
}

TEST(AppLanguageTest, CataloguesTranslateTheInterface) {
  {
    // The handle lives only as long as its block, so one language's catalogue is gone before the
    // next is installed.
    const auto german = installInterfaceTranslator(AppLanguage::de);
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(displayName(PrintFormat::landscape10x15), QStringLiteral("10x15 cm Querformat"));
  }
  {
    const auto english = installInterfaceTranslator(AppLanguage::en);
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(displayName(PrintFormat::strip5x15), QStringLiteral("5x15 cm Strip Portrait"));
  }
  const auto french = installInterfaceTranslator(AppLanguage::fr);
  ASSERT_NE(french, nullptr) << "French holds the plural forms of its own texts";
  EXPECT_EQ(displayName(PrintFormat::landscape10x15), QStringLiteral("10x15 cm Paysage")) << "the rest is the source";
}

// Countdowns count down to one: "dans 1 seconde", never "1 secondes".
TEST(AppLanguageTest, CountdownsSaySecondOrSecondsByTheNumber) {
  // The French source text is the lookup key and must match the catalogue letter for letter; %n
  // receives the number, which also selects the plural form.
  const char* source = "Retour à l'accueil dans %n seconde(s)";
  struct Case {
    AppLanguage language;
    int seconds;
    const char* shown;
  };
  // French uses the singular for 0 as well as 1, hence "0 seconde" in the second row.
  const Case cases[] = {
      {AppLanguage::fr, 1, "Retour à l'accueil dans 1 seconde"},
      {AppLanguage::fr, 0, "Retour à l'accueil dans 0 seconde"},
      {AppLanguage::fr, 5, "Retour à l'accueil dans 5 secondes"},
      {AppLanguage::en, 1, "Back to the start screen in 1 second"},
      {AppLanguage::en, 5, "Back to the start screen in 5 seconds"},
      {AppLanguage::de, 1, "Zurück zum Start in 1 Sekunde"},
      {AppLanguage::de, 5, "Zurück zum Start in 5 Sekunden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const auto catalogue = installInterfaceTranslator(c.language);
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(QCoreApplication::translate("Lumora", source, nullptr, c.seconds), QString::fromUtf8(c.shown));
  }
}

TEST(AppLanguageTest, DatesFollowTheInterfaceLanguage) {
  // Installing a catalogue also changes the default QLocale, which outlives this test, so the
  // earlier one is kept here and restored at the end.
  const QLocale before;
  const std::pair<AppLanguage, const char*> cases[] = {
      {AppLanguage::fr, "lundi 14 décembre 2026"},
      {AppLanguage::de, "Montag, 14. Dezember 2026"},
      {AppLanguage::en, "December 14, 2026"},
  };
  for (const auto& [language, date] : cases) {
    const auto catalogue = installInterfaceTranslator(language);
    // Only the end is compared, so a long format that puts the weekday in front, as English does,
    // passes as well.
    EXPECT_TRUE(QLocale().toString(QDate(2026, 12, 14), QLocale::LongFormat).endsWith(QString::fromUtf8(date)))
        << QLocale().toString(QDate(2026, 12, 14), QLocale::LongFormat).toStdString();
  }
  QLocale::setDefault(before);
}

TEST(AppLanguageTest, CataloguesCoverEveryArea) {
  struct Case {
    const char* area;
    const char* french;
    const char* english;
    const char* german;
  };
  const Case cases[] = {
      {"template editor", "Calques", "Layers", "Ebenen"},
      {"home dock", "LIVRE D'OR", "GUESTBOOK", "GÄSTEBUCH"},
      {"video message", "Laissez un Message Vidéo", "Leave a video message", "Hinterlassen Sie eine Videobotschaft"},
      {"text with a number", "Instagram a refusé la requête (HTTP %1).", "Instagram refused the request (HTTP %1).",
       "Instagram hat die Anfrage abgelehnt (HTTP %1)."},
      {"sign-up refusal", "un compte existe déjà pour cette adresse e-mail",
       "an account already exists for this email address", "für diese E-Mail-Adresse besteht bereits ein Konto"},
  };
  // Each language is paired with a pointer to its column in Case, so a single table serves both.
  for (const auto& [language, column] :
       {std::pair{AppLanguage::en, &Case::english}, std::pair{AppLanguage::de, &Case::german}}) {
    const auto catalogue = installInterfaceTranslator(language);
    ASSERT_NE(catalogue, nullptr);
    for (const Case& c : cases) EXPECT_EQ(Lumora::tr(c.french), QString::fromUtf8(c.*column)) << c.area;
  }
  const auto english = installInterfaceTranslator(AppLanguage::en);
  EXPECT_EQ(displayName(RecoveryMenuAction::reconnectCamera), QStringLiteral("Reconnect the camera"))
      << "a text held in a table";
}

struct CatalogueMessage {
  QString source;
  QStringList translations;  // a plural has one per form
  bool finished = false;
};

// Reads a Qt .ts file as a stream: each message element opens a new entry, and the source and
// translation elements that follow fill the last one. A file that cannot be opened gives an empty
// list, which the caller has to treat as a failure.
QList<CatalogueMessage> readCatalogue(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  QList<CatalogueMessage> messages;
  bool plural = false;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("message")) {
      messages.append(CatalogueMessage{});
      plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    }
    if (xml.name() == QLatin1String("source")) messages.last().source = xml.readElementText();
    if (xml.name() == QLatin1String("translation")) {
      // A type attribute, such as "unfinished", marks an entry that is not in use as a finished
      // translation. It is read before the text because readElementText moves the reader on.
      messages.last().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
      // A plural's translation holds numerusform child elements, and readElementText reports an
      // error when it meets a child. Those forms are collected one by one below instead.
      if (!plural) messages.last().translations << xml.readElementText();
    }
    if (xml.name() == QLatin1String("numerusform")) messages.last().translations << xml.readElementText();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

// Collects each % followed by a digit or n. Sorting lets a translation change the word order: "%2
// / %1" and "%1 / %2" both give %1, %2. Repeats are kept, so a placeholder used twice must appear
// twice in the translation too.
QStringList placeholders(const QString& text) {
  QStringList found;
  for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("%[\\dn]")).globalMatch(text))
    found << match.captured();
  found.sort();
  return found;
}

// Texts joined to names and numbers on screen keep their leading and trailing spaces.
bool sameEdges(const QString& source, const QString& translation) {
  return source.startsWith(u' ') == translation.startsWith(u' ') && source.endsWith(u' ') == translation.endsWith(u' ');
}

TEST(AppLanguageTest, EveryTextIsTranslatedAndKeepsItsPlaceholders) {
  for (const char* language : {"en", "de"}) {
    SCOPED_TRACE(language);
    const QList<CatalogueMessage> messages =
        readCatalogue(QStringLiteral(LUMORA_I18N_DIR "/lumora_%1.ts").arg(QLatin1String(language)));
    // Without this check, a catalogue that could not be read would pass, since the loop below
    // would have nothing to look at.
    ASSERT_FALSE(messages.isEmpty());
    for (const CatalogueMessage& m : messages) {
      const std::string source = m.source.toStdString();
      EXPECT_TRUE(m.finished && !m.translations.isEmpty()) << "untranslated: " << source;
      // A plural brings several forms, and each must keep the source's placeholders, the singular
      // included: it still needs its %n.
      for (const QString& translation : m.translations) {
        EXPECT_FALSE(translation.isEmpty()) << "untranslated: " << source;
        EXPECT_EQ(placeholders(translation), placeholders(m.source)) << source;
        EXPECT_TRUE(sameEdges(m.source, translation)) << "spaces at the edges: " << source;
      }
    }
  }
}

using Party = RelaunchOwner::Party;

// Exactly one party starts the next run, whoever started this one.
TEST(RelaunchOwnerTest, ExactlyOnePartyStartsTheNextRun) {
  struct Case {
    const char* what;
    bool watchdogActive;
    std::optional<int> startScriptStatus;
    RelaunchOwner owner;
  };
  // The order of precedence is watchdog, start script, then the booth itself. An active watchdog
  // wins even when the script has given its status 75, and the booth that starts its own successor
  // leaves with 0.
  const Case cases[] = {
      {"the watchdog's service runs", true, std::nullopt, {Party::watchdog, 1}},
      {"the watchdog's service runs a booth the start script started", true, 75, {Party::watchdog, 1}},
      {"the start script alone", false, 75, {Party::startScript, 75}},
      {"started by hand", false, std::nullopt, {Party::booth, 0}},
  };
  // The middle argument is the watchdog's exit status; it comes back in the owner only where the
  // watchdog is in charge.
  for (const Case& c : cases) EXPECT_EQ(relaunchOwner(c.watchdogActive, 1, c.startScriptStatus), c.owner) << c.what;
}

// The start script's status comes from its environment; one that a quit, a
// crash or a shell would give too is none of its own.
TEST(RelaunchOwnerTest, TheStartScriptsStatusIsOneOfItsOwnOrNone) {
  struct Case {
    const char* value;
    std::optional<int> status;
  };
  // The rows around the limits show the accepted range: 2 and 125 are taken, 1 and 126 are not. An
  // empty or non-numeric value counts the same as an unset variable.
  const Case cases[] = {{nullptr, std::nullopt},
                        {"75", 75},
                        {"2", 2},
                        {"125", 125},
                        {"0", std::nullopt},
                        {"1", std::nullopt},
                        {"126", std::nullopt},
                        {"-3", std::nullopt},
                        {"", std::nullopt},
                        {"abc", std::nullopt}};
  for (const Case& c : cases) {
    // A null value means that the variable is removed, which differs from setting it to an empty
    // string; both have their own row.
    if (c.value)
      qputenv("LUMORA_RELAUNCH_STATUS", c.value);
    else
      qunsetenv("LUMORA_RELAUNCH_STATUS");
    EXPECT_EQ(startScriptRelaunchStatus(), c.status) << (c.value ? c.value : "unset");
  }
  // The environment is shared by the whole test process, so the last row's value must not stay
  // behind for other tests.
  qunsetenv("LUMORA_RELAUNCH_STATUS");
}

}  // namespace
}  // namespace lumora
