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
const QRegularExpression otherPlatform(QStringLiteral(
    R"(\b(Mac|Macs|MacBook|iMac|macOS|OS X|Cmd|Finder|iCloud|Spotlight|Proxmox)\b|⌘|⌥|Réglages Système|Préférences Système)"));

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

TEST(PlatformWordsTest, NoShippedTextNamesAnotherComputer) {
  const QList<ShippedText> catalogue = catalogueTexts();
  const QList<ShippedText> screens = screenTexts();
  ASSERT_GT(catalogue.size(), 1000);
  ASSERT_GT(screens.size(), 1000);
  for (const QList<ShippedText>* texts : {&catalogue, &screens})
    for (const ShippedText& shipped : *texts)
      EXPECT_FALSE(otherPlatform.match(shipped.text).hasMatch())
          << shipped.where.toStdString() << ": " << shipped.text.toStdString();
}

TEST(PlatformWordsTest, TheWordsAreFoundWhereverTheyStand) {
  for (const char* text : {"Redémarrer Mac", "sur un autre Mac.", "le raccourci Cmd+A", "⌘A", "Le cron Proxmox",
                           "dans les Réglages Système", "Ouvrir le Finder", "Webcam (MacBook, Elgato, etc.)"})
    EXPECT_TRUE(otherPlatform.match(QString::fromUtf8(text)).hasMatch()) << text;
  for (const char* text : {"camera.macro", "Machine", "Redémarrer l'ordinateur", "Ctrl+A", "Commande envoyée"})
    EXPECT_FALSE(otherPlatform.match(QString::fromUtf8(text)).hasMatch()) << text;
}

}  // namespace
}  // namespace lumora
