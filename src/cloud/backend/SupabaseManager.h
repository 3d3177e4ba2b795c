#pragma once

#include "cloud/backend/BackendClient.h"
#include "cloud/backend/RealtimeClient.h"

#include <QProcessEnvironment>

#include <memory>

namespace lumora {

// Holds the backend client every service uses. The backend's host and public
// key are not part of the program: the operator provides them in the
// environment (SUPABASE_HOST, SUPABASE_ANON_KEY) or in the backend settings file.
// The account's session is kept in the keyring between launches.
class SupabaseManager {
 public:
  explicit SupabaseManager(std::unique_ptr<BackendClient> client);
  ~SupabaseManager();

  // Stops the process with a message naming the missing key and where it is read.
  static SupabaseManager& shared();

  BackendClient& client() { return *client_; }
  // The client's realtime channels, over one socket opened at the first subscription.
  RealtimeClient& realtime() { return *realtime_; }

  // The signed-in user's storage folder: the user id in lower case, or "anonymous".
  QString userFolder() const { return folderOf(*client_); }
  static QString folderOf(const BackendClient& client);

  // The operator's web site (public media pages, terms, account notices):
  // SITE_HOST from the environment or the settings file, else the booth's own site.
  static QUrl siteAddress();

  // The backend settings file: LUMORA_BACKEND_CONFIG, else backend.ini in the
  // booth's configuration folder.
  static QString settingsFilePath();
  // A non-empty value for `key` from the environment, else from the settings file.
  static std::optional<QString> loadString(const QString& key, const QProcessEnvironment& environment,
                                           const QString& settingsFile);
  // As loadString, or stops the process when the value is missing.
  static QString requireString(const QString& key, const QProcessEnvironment& environment,
                               const QString& settingsFile);

 private:
  std::unique_ptr<BackendClient> client_;
  std::unique_ptr<RealtimeClient> realtime_;
};

}  // namespace lumora
