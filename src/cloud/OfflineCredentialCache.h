#pragma once

#include "core/SecureStore.h"
#include "core/UserDefaults.h"

#include <QString>

#include <optional>

namespace lumora {

// The last account signed in online, kept in the keyring so that a booth cut
// off from the backend can still be opened: its e-mail in lower case and a
// salted, slow digest of its password (never the password, never a bare hash
// a stolen keyring file would give away in seconds).
class OfflineCredentialCache {
 public:
  static inline const QString service = QStringLiteral("ch.lumora.app.credentials");
  static inline const QString emailAccount = QStringLiteral("offline_email");
  static inline const QString passwordAccount = QStringLiteral("offline_pass_hash");
  // About a second per digest on a booth computer: a guessed password costs
  // an attacker as much. Tests pass a small count.
  static constexpr int defaultIterations = 600'000;

  OfflineCredentialCache(SecureStore& keyring, UserDefaults& defaults, int iterations = defaultIterations);

  // "pbkdf2-sha256$<iterations>$<salt, base64>$<digest, lower-case hex>" with a
  // fresh random salt. The two digest functions take about a second each and
  // may run on any thread.
  static QString digest(const QString& password, int iterations);
  // Whether `stored` (as digest() writes it) is the digest of `password`; the
  // comparison takes as long whatever the bytes.
  static bool matches(const QString& stored, const QString& password);
  int iterations() const { return iterations_; }

  // Failures of the keyring are silent: a failed write leaves what was
  // there, a failed read counts as nothing stored. Reads may come from
  // another thread while nothing is written.
  void save(const QString& email, const QString& password);
  // Stores the e-mail and a digest made by digest().
  void saveDigest(const QString& email, const QString& digest);
  void saveEmail(const QString& email);
  std::optional<QString> value(const QString& account) const;
  // The cached e-mail when both items are present and non-empty.
  std::optional<QString> completeEmail() const;

  // The cached digest when the cached e-mail equals `email` lower-cased (no trimming).
  std::optional<QString> digestFor(const QString& email) const;
  // True when digestFor(email) holds and `password` matches it.
  bool accepts(const QString& email, const QString& password) const;
  // Both items, and the settings keys an older cache used.
  void clear();

 private:
  SecureStore& keyring_;
  UserDefaults& defaults_;
  int iterations_;
};

}  // namespace lumora
