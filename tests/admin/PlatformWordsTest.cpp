#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Names an operator of this booth would look for in vain: another computer,
// its keys, its settings, and a server product the booth does not come with.
// The guest result screens name their AirDrop action only where the system
// offers the service, which this one never does, so that name is left out.
// Whatever their case: a log line in capitals counts too.
const QRegularExpression otherPlatform(
    QStringLiteral(
        R"(\b(Mac|Macs|MacBook|iMac|macOS|OS X|Cmd|Finder|iCloud|Spotlight|Proxmox)\b|⌘|⌥|Réglages Système|Préférences Système)"),
    QRegularExpression::CaseInsensitiveOption);

// A system symbol's name ("checkmark.icloud.fill") names a drawing, never
// shown as text.
bool namesAnotherComputer(const QString& text) {
  static const QRegularExpression symbolName(QStringLiteral(R"(^[a-z0-9]+(\.[a-z0-9]+)+$)"));
  return otherPlatform.match(text).hasMatch() && !symbolName.match(text).hasMatch();
}

struct ShippedText {
  QString where;
  QString text;
};

// Every text of the interface's catalogues, in every language, source and translation.
QList<ShippedText> catalogueTexts() {
  QList<ShippedText> texts;
  for (const char* language : {"fr", "en", "de"}) {
    const QString path = QStringLiteral(LUMORA_I18N_DIR "/lumora_%1.ts").arg(QLatin1String(language));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      const auto name = xml.name();
      if (name == QLatin1String("source") || name == QLatin1String("numerusform") ||
          (name == QLatin1String("translation") && xml.attributes().value(QLatin1String("type")).isEmpty()))
        texts.append({path, xml.readElementText(QXmlStreamReader::SkipChildElements)});
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString();
  }
  return texts;
}

// Every quoted text of the screens, translated or not, outside comments.
QList<ShippedText> screenTexts() {
  static const QRegularExpression quoted(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
  QList<ShippedText> texts;
  QDirIterator files(QStringLiteral(LUMORA_QML_DIR), {QStringLiteral("*.qml")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    int number = 0;
    while (!file.atEnd()) {
      const QString line = QString::fromUtf8(file.readLine());
      ++number;
      if (line.trimmed().startsWith(QLatin1String("//"))) continue;
      for (const QRegularExpressionMatch& m : quoted.globalMatch(line))
        texts.append({QStringLiteral("%1:%2").arg(file.fileName()).arg(number), m.captured(1)});
    }
  }
  return texts;
}

// The string literals of one C++ source, outside comments and character
// literals, each with the line it starts on. A quote after a digit is a digit
// separator (152'300), not a character literal.
QList<ShippedText> literalsOf(const QString& where, const QString& source) {
  QList<ShippedText> texts;
  enum class In { code, lineComment, blockComment, string, character };
  In in = In::code;
  QString text;
  int line = 1;
  int startLine = 1;
  for (qsizetype i = 0; i < source.size(); ++i) {
    const QChar c = source.at(i);
    const QChar next = i + 1 < source.size() ? source.at(i + 1) : QChar();
    const QChar previous = i > 0 ? source.at(i - 1) : QChar();
    if (c == u'\n') ++line;
    if (in == In::code) {
      if (c == u'/' && (next == u'/' || next == u'*')) {
        in = next == u'/' ? In::lineComment : In::blockComment;
        ++i;
      } else if (c == u'"') {
        in = In::string;
        text.clear();
        startLine = line;
      } else if (c == u'\'' && !previous.isDigit()) {
        in = In::character;
      }
    } else if (in == In::lineComment) {
      if (c == u'\n') in = In::code;
    } else if (in == In::blockComment) {
      if (c == u'*' && next == u'/') {
        in = In::code;
        ++i;
      }
    } else if (c == u'\\') {
      if (in == In::string) text += QString(c) + next;
      ++i;
    } else if (in == In::string && c == u'"') {
      in = In::code;
      texts.append({QStringLiteral("%1:%2").arg(where).arg(startLine), text});
    } else if (in == In::string) {
      text += c;
    } else if (c == u'\'') {
      in = In::code;
    }
  }
  return texts;
}

// Every string literal of the booth's C++ sources: its log lines, messages and keys.
QList<ShippedText> sourceTexts() {
  QList<ShippedText> texts;
  QDirIterator files(QStringLiteral(LUMORA_SRC_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (files.hasNext()) {
    QFile file(files.next());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    texts += literalsOf(file.fileName(), QString::fromUtf8(file.readAll()));
  }
  return texts;
}

TEST(PlatformWordsTest, NoShippedTextNamesAnotherComputer) {
  const QList<ShippedText> catalogue = catalogueTexts();
  const QList<ShippedText> screens = screenTexts();
  const QList<ShippedText> sources = sourceTexts();
  ASSERT_GT(catalogue.size(), 1000);
  ASSERT_GT(screens.size(), 1000);
  ASSERT_GT(sources.size(), 1000);
  for (const QList<ShippedText>* texts : {&catalogue, &screens, &sources})
    for (const ShippedText& shipped : *texts)
      EXPECT_FALSE(namesAnotherComputer(shipped.text))
          << shipped.where.toStdString() << ": " << shipped.text.toStdString();
}

TEST(PlatformWordsTest, TheWordsAreFoundWhereverTheyStand) {
  for (const char* text : {"Redémarrer Mac", "sur un autre Mac.", "le raccourci Cmd+A", "⌘A", "Le cron Proxmox",
                           "dans les Réglages Système", "Ouvrir le Finder", "Webcam (MacBook, Elgato, etc.)",
                           "ACCEPTÉ PAR MACOS !", "[MAC -> ARDUINO]"})
    EXPECT_TRUE(namesAnotherComputer(QString::fromUtf8(text))) << text;
  for (const char* text : {"camera.macro", "Machine", "Redémarrer l'ordinateur", "Ctrl+A", "Commande envoyée",
                           "MacAddress", "[ORDINATEUR -> ARDUINO]", "checkmark.icloud.fill"})
    EXPECT_FALSE(namesAnotherComputer(QString::fromUtf8(text))) << text;
}

// Strings, not comments nor characters, each at the line it starts on.
TEST(PlatformWordsTest, TheSourcesGiveTheirStringsOnly) {
  const QString source = QStringLiteral(
      "// a \"Mac\" in a comment\n"
      "log(\"one \\\"quoted\\\" word\"); /* \"Finder\" */ char q = '\"';\n"
      "const auto s = \"two\"; // \"Cmd\"\n"
      "long n = 1'000; /* \"a\"\n \"b\" */\n"
      "f(\"three\");\n");
  const QList<ShippedText> texts = literalsOf(QStringLiteral("f.cpp"), source);
  ASSERT_EQ(texts.size(), 3);
  EXPECT_EQ(texts.at(0).text, QStringLiteral("one \\\"quoted\\\" word"));
  EXPECT_EQ(texts.at(0).where, QStringLiteral("f.cpp:2"));
  EXPECT_EQ(texts.at(1).text, QStringLiteral("two"));
  EXPECT_EQ(texts.at(1).where, QStringLiteral("f.cpp:3"));
  EXPECT_EQ(texts.at(2).text, QStringLiteral("three"));
  EXPECT_EQ(texts.at(2).where, QStringLiteral("f.cpp:6"));
}

}  // namespace
}  // namespace lumora
