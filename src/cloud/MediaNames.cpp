/*
 * Derives storage names and row ids for media files from a keyed hash (HMAC-SHA256), unless the
 * file name already holds a UUID. The results depend only on the key and the names passed in, so
 * repeating a call gives the same path and id, while changing the key changes the derived ones.
 */
#include "cloud/MediaNames.h"

#include "cloud/CloudNames.h"
#include "core/UuidSource.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <QUuid>

namespace lumora {

namespace {

constexpr int keyedPartDigits = 16;

bool isUuidText(const QString& text) {
  // The length check admits only the 36-character dashed form, not one in braces; the null UUID is
  // refused too.
  return text.size() == 36 && !QUuid::fromString(text).isNull();
}

}  // namespace

bool MediaNames::holdsUuid(const QString& localFileName) {
  static const QRegularExpression uuid(
      QStringLiteral("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}"));
  return uuid.match(QFileInfo(localFileName).completeBaseName()).hasMatch();
}

QByteArray MediaNames::keyed(const QString& text) const {
  return QMessageAuthenticationCode::hash(text.toUtf8(), key_, QCryptographicHash::Sha256);
}

QString MediaNames::storedFileName(const QString& eventName, const QString& localFileName) const {
  const QString cleaned = CloudNames::storageFileName(QFileInfo(localFileName).fileName());
  if (holdsUuid(localFileName)) return cleaned;
  // The event's folder is hashed along with the name, so equal file names in two event folders get
  // different parts.
  const QString part =
      QString::fromLatin1(keyed(CloudNames::storageFolder(eventName) + u'/' + cleaned).toHex().left(keyedPartDigits));
  // The part goes before the last dot to keep the extension: "a.b.jpg" becomes "a.b_", 16 hex
  // digits, then ".jpg".
  const qsizetype dot = cleaned.lastIndexOf(u'.');
  if (dot < 0) return cleaned + u'_' + part;
  return cleaned.left(dot) + u'_' + part + cleaned.mid(dot);
}

QString MediaNames::storagePath(const QString& userFolder, const QString& eventName,
                                const QString& localFileName) const {
  return userFolder + u'/' + CloudNames::storageFolder(eventName) + u'/' + storedFileName(eventName, localFileName);
}

QString MediaNames::photoID(const QString& localFileName, const QString& storagePath) const {
  QString stem = QFileInfo(localFileName).completeBaseName();
  stem.remove(QStringLiteral("Digital_"));
  // The backend keeps one spelling, upper case: the printed code's, whatever the file's.
  if (isUuidText(stem)) return stem.toUpper();
  QByteArray bytes = keyed(QStringLiteral("row/") + storagePath).left(16);
  // Marked as a UUID of its own making (version 8, RFC variant).
  bytes[6] = char((bytes[6] & 0x0F) | 0x80);
  // Keeps the low six bits and sets the top two to 10, so 0xFF becomes 0xBF.
  bytes[8] = char((bytes[8] & 0x3F) | 0x80);
  return uuidText(QUuid::fromRfc4122(bytes));
}

}  // namespace lumora
