#include "cloud/CloudNames.h"

#include "core/UuidSource.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

namespace lumora {

namespace {

// The namespace of the ids derived from storage paths; fixed forever, or a
// re-upload would get a new row and the printed links would break.
const QUuid storagePathNamespace = QUuid::fromString(QStringLiteral("8C4E2F5A-3B1D-4E7A-9F60-2D8B1C5E7A93"));

QString cleaned(const QString& text, QChar space, const QRegularExpression& unwanted) {
  QString result = CloudNames::withoutDiacritics(text);
  result.replace(u' ', space);
  result.remove(unwanted);
  return result;
}

}  // namespace

QString CloudNames::withoutDiacritics(const QString& text) {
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
  return cleaned(eventName, u'_', unwanted);
}

QString CloudNames::storagePath(const QString& userFolder, const QString& eventName, const QString& localFileName) {
  return userFolder + u'/' + storageFolder(eventName) + u'/' + storageFileName(localFileName);
}

QString CloudNames::eventSlug(const QString& eventName, const QString& eventID) {
  static const QRegularExpression unwanted(QStringLiteral("[^a-z0-9-]"));
  QString compactID = eventID;
  compactID.remove(u'-');
  return cleaned(eventName.toLower(), u'-', unwanted) + u'-' + compactID.left(6);
}

QString CloudNames::photoID(const QString& localFileName, const QString& storagePath) {
  QString stem = QFileInfo(localFileName).completeBaseName();
  stem.remove(QStringLiteral("Digital_"));
  if (stem.size() == 36 && !QUuid::fromString(stem).isNull()) return stem;
  return uuidText(QUuid::createUuidV5(storagePathNamespace, storagePath));
}

}  // namespace lumora
