/*
 * Turns a password into a text of four "$"-separated fields and checks a typed password by running
 * the same derivation with the salt and count read back from that text. The e-mail and the digest
 * are two separate keyring items under one service, and digestFor() and completeEmail() answer
 * only when both can be read. The slow derivation runs on the caller's thread in save(), matches()
 * and accepts(); saveDigest() takes a text made beforehand and only writes.
 */
#include "cloud/OfflineCredentialCache.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace lumora {

namespace {

const QString scheme = QStringLiteral("pbkdf2-sha256");
constexpr int saltBytes = 16;
constexpr int digestBytes = 32;
// A stored count beyond this is not ours: refused rather than run for hours.
constexpr int maxIterations = 10'000'000;

// Shared by digest() and matches(), so both encode the password as UTF-8 and ask for the same
// length. A change here makes the digests already stored stop matching.
QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
  return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                            digestBytes);
}

// Collects the differing bits of all bytes instead of leaving at the first mismatch. Only a
// difference in length returns early, and matches() has already checked the stored digest's
// length.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (qsizetype i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

}  // namespace

OfflineCredentialCache::OfflineCredentialCache(SecureStore& keyring, UserDefaults& defaults, int iterations)
    : keyring_(keyring), defaults_(defaults), iterations_(iterations) {}

QString OfflineCredentialCache::digest(const QString& password, int iterations) {
  // The generator fills all 16 bytes, so the buffer need not be initialised.
  QByteArray salt(saltBytes, Qt::Uninitialized);
  QRandomGenerator::system()->generate(salt.begin(), salt.end());
  return QStringList{scheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                     QString::fromLatin1(derive(password, salt, iterations).toHex())}
      .join(u'$');
}

bool OfflineCredentialCache::matches(const QString& stored, const QString& password) {
  const QStringList parts = stored.split(u'$');
  // Neither base64 nor hexadecimal contains "$", so a well-formed text splits into exactly four
  // parts.
  if (parts.size() != 4 || parts[0] != scheme) return false;
  bool isNumber = false;
  // The count comes from the text, not from iterations_, so a digest made with another count can
  // still be checked.
  const int iterations = parts[1].toInt(&isNumber);
  if (!isNumber || iterations < 1 || iterations > maxIterations) return false;
  const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  const QByteArray expected = QByteArray::fromHex(parts[3].toLatin1());
  // fromHex() skips characters that are not hexadecimal, so a damaged digest shows up here by its
  // length: 64 digits must give 32 bytes.
  if (!salt || salt.decoded.isEmpty() || expected.size() != digestBytes) return false;
  return sameBytes(derive(password, salt.decoded, iterations), expected);
}

void OfflineCredentialCache::save(const QString& email, const QString& password) {
  saveDigest(email, digest(password, iterations_));
}

void OfflineCredentialCache::saveDigest(const QString& email, const QString& digest) {
  saveEmail(email);
  keyring_.store(service, passwordAccount, digest.toUtf8());
}

void OfflineCredentialCache::saveEmail(const QString& email) {
  keyring_.store(service, emailAccount, email.toLower().toUtf8());
}

std::optional<QString> OfflineCredentialCache::value(const QString& account) const {
  const SecureStore::ReadResult result = keyring_.read(service, account);
  if (result.status != SecureStore::Status::Ok) return std::nullopt;
  return QString::fromUtf8(result.secret);
}

std::optional<QString> OfflineCredentialCache::completeEmail() const {
  const auto email = value(emailAccount);
  const auto hash = value(passwordAccount);
  if (!email || !hash || email->isEmpty() || hash->isEmpty()) return std::nullopt;
  return email;
}

std::optional<QString> OfflineCredentialCache::digestFor(const QString& email) const {
  const auto cachedEmail = value(emailAccount);
  if (!cachedEmail) return std::nullopt;
  const auto cachedDigest = value(passwordAccount);
  // Only the argument is lowered, since saveEmail() has already stored the other side in lower
  // case.
  if (!cachedDigest || *cachedEmail != email.toLower()) return std::nullopt;
  return cachedDigest;
}

bool OfflineCredentialCache::accepts(const QString& email, const QString& password) const {
  const std::optional<QString> cached = digestFor(email);
  // An e-mail that is not the cached one answers at once, without running the derivation.
  return cached && matches(*cached, password);
}

void OfflineCredentialCache::clear() {
  keyring_.remove(service, emailAccount);
  keyring_.remove(service, passwordAccount);
  defaults_.remove(QStringLiteral("offline_email_cache"));
  defaults_.remove(QStringLiteral("offline_pass_hash"));
}

}  // namespace lumora
