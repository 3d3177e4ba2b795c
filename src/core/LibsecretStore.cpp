/*
 * Stores, reads and removes secrets through libsecret's synchronous password calls, keyed by a
 * service and an account. Each public operation passes both texts as UTF-8 attributes under the
 * one schema and turns the outcome into a Status; a GError goes through unavailable, which logs it
 * and frees it. A lookup or a clear can miss a locked item without raising an error, so read, when
 * it gets no value, and remove ask itemExists before they answer. The class has no fields: the
 * session is kept by the library.
 */
#include "core/LibsecretStore.h"

#include "core/Log.h"

#include <libsecret/secret.h>

#include <thread>

namespace lumora {

namespace {

// Calls must spell the attribute names as they are here and close their argument list with
// nullptr. The struct is static because callers receive its address.
const SecretSchema* schema() {
  static const SecretSchema genericPassword = {
      "com.lumora.GenericPassword",
      SECRET_SCHEMA_NONE,
      {
          {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
          {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
      },
      0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &genericPassword;
}

// Takes ownership of `error`; the message never holds the secret itself.
SecureStore::Status unavailable(const char* operation, GError* error) {
  logLine(QStringLiteral("🔐 Trousseau indisponible (%1) : %2")
              .arg(QString::fromUtf8(operation), QString::fromUtf8(error->message)));
  // The message is read above, before this frees it; callers must pass a non-null error and not
  // touch it afterwards.
  g_error_free(error);
  return SecureStore::Status::Unavailable;
}

// A locked item comes without a GError, so there is nothing to free and the reason is a fixed
// text.
SecureStore::Status locked(const char* operation) {
  logLine(QStringLiteral("🔐 Trousseau indisponible (%1) : trousseau verrouillé").arg(QString::fromUtf8(operation)));
  return SecureStore::Status::Unavailable;
}

// Lookups and clears pass over items in a collection that stays locked as if
// they were absent; a search that does not unlock still sees them.
bool itemExists(const QByteArray& service, const QByteArray& account, GError** error) {
  // Null means either no match or a failed search, so callers check the error before they use the
  // result. The flags ask neither to unlock items nor to load their secrets.
  GList* items = secret_password_search_sync(schema(), SECRET_SEARCH_ALL, nullptr, error, "service",
                                             service.constData(), "account", account.constData(), nullptr);
  const bool found = items != nullptr;
  g_list_free_full(items, g_object_unref);
  return found;
}

}  // namespace

void LibsecretStore::openSessionAhead() {
  // Detached: quitting never waits on a keyring that is slow to answer.
  std::thread([] {
    GError* error = nullptr;
    // A lookup that matches no item, so it never asks to unlock anything: the
    // library keeps the service, its session and what a first lookup sets up.
    if (SecretValue* none = secret_password_lookup_binary_sync(schema(), nullptr, &error, "service", "", "account",
                                                               "", nullptr))
      secret_value_unref(none);
    if (error) g_error_free(error);
  }).detach();
}

SecureStore& SecureStore::shared() {
  static LibsecretStore store;
  return store;
}

SecureStore::Status LibsecretStore::store(const QString& service, const QString& account, const QByteArray& secret) {
  GError* error = nullptr;
  const QByteArray label = (service + u'/' + account).toUtf8();
  const QByteArray serviceText = service.toUtf8();
  const QByteArray accountText = account.toUtf8();
  // The length is given explicitly, so a null byte inside the secret does not cut it short.
  SecretValue* value = secret_value_new(secret.constData(), secret.size(), "text/plain");
  // An item already stored under the same service and account is updated, not doubled.
  secret_password_store_binary_sync(schema(), SECRET_COLLECTION_DEFAULT, label.constData(), value, nullptr, &error,
                                    "service", serviceText.constData(), "account", accountText.constData(), nullptr);
  secret_value_unref(value);
  return error ? unavailable("écriture", error) : Status::Ok;
}

SecureStore::ReadResult LibsecretStore::read(const QString& service, const QString& account) {
  GError* error = nullptr;
  const QByteArray serviceText = service.toUtf8();
  const QByteArray accountText = account.toUtf8();
  SecretValue* value = secret_password_lookup_binary_sync(schema(), nullptr, &error, "service",
                                                          serviceText.constData(), "account",
                                                          accountText.constData(), nullptr);
  if (error) return {unavailable("lecture", error), {}};
  // No value and no error leaves two cases: the item is absent (NotFound), or it sits in a locked
  // collection (Unavailable).
  if (!value) {
    const bool lockedAway = itemExists(serviceText, accountText, &error);
    if (error) return {unavailable("lecture", error), {}};
    return {lockedAway ? locked("lecture") : Status::NotFound, {}};
  }
  gsize length = 0;
  const gchar* bytes = secret_value_get(value, &length);
  // The bytes belong to value, so they are copied into the result before the unref below.
  ReadResult result{Status::Ok, QByteArray(bytes, static_cast<qsizetype>(length))};
  secret_value_unref(value);
  return result;
}

SecureStore::Status LibsecretStore::remove(const QString& service, const QString& account) {
  GError* error = nullptr;
  const QByteArray serviceText = service.toUtf8();
  const QByteArray accountText = account.toUtf8();
  secret_password_clear_sync(schema(), nullptr, &error, "service", serviceText.constData(), "account",
                             accountText.constData(), nullptr);
  if (error) return unavailable("suppression", error);
  // An item the search still finds after the clear is one the clear passed over as locked. An item
  // that never existed is not found either, which gives Ok.
  const bool lockedAway = itemExists(serviceText, accountText, &error);
  if (error) return unavailable("suppression", error);
  return lockedAway ? locked("suppression") : Status::Ok;
}

}  // namespace lumora
