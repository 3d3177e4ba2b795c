/*
 * Folds accents, replaces spaces, then drops whatever the target's character set lacks, turning
 * free text into ASCII storage names and slugs.
 */
#include "cloud/CloudNames.h"

#include <QRegularExpression>

namespace lumora {

namespace {

QString cleaned(const QString& text, QChar space, const QRegularExpression& unwanted) {
  QString result = CloudNames::withoutDiacritics(text);
  result.replace(u' ', space);
  result.remove(unwanted);
  return result;
}

}  // namespace

QString CloudNames::withoutDiacritics(const QString& text) {
  // Decomposing splits "é" into "e" plus a combining mark, so the base letter survives; "ø" has no
  // decomposition and is removed later by the callers' patterns.
  const QString decomposed = text.normalized(QString::NormalizationForm_D);
  QString folded;
  folded.reserve(decomposed.size());
  for (const QChar c : decomposed)
    if (c.category() != QChar::Mark_NonSpacing) folded.append(c);
  return folded.normalized(QString::NormalizationForm_C);
}

QString CloudNames::storageFileName(const QString& localFileName) {
  static const QRegularExpression unwanted(QStringLiteral("[^a-zA-Z0-9_.]"));
  return cleaned(localFileName, u'_', unwanted);
}

QString CloudNames::storageFolder(const QString& eventName) {
  static const QRegularExpression unwanted(QStringLiteral("[^a-zA-Z0-9_]"));
  // A name without Latin letters, digits, spaces or underscores comes out empty.
  return cleaned(eventName, u'_', unwanted);
}

QString CloudNames::eventSlug(const QString& eventName, const QString& eventID) {
  static const QRegularExpression unwanted(QStringLiteral("[^a-z0-9-]"));
  QString compactID = eventID;
  compactID.remove(u'-');
  // Lower-casing comes first because the pattern drops capitals: "Été 2024" with ID "12ab-34cd"
  // gives "ete-2024-12ab34".
  return cleaned(eventName.toLower(), u'-', unwanted) + u'-' + compactID.left(6);
}

}  // namespace lumora
