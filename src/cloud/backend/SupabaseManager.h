#pragma once

#include "cloud/backend/BackendClient.h"

#include <QProcessEnvironment>

#include <memory>

namespace lumora {

// Holds the backend client every service uses. The backend's host and public
// key are not part of the program: the operator provides them in the
// environment (SUPABASE_HOST, SUPABASE_ANON_KEY) or in the backend settings file.
// The account's session is kept in the keyring between launches.
class SupabaseManager {
 public:
  explicit SupabaseManager(std::unique_ptr<BackendClient> client) : client_(std::move(client)) {}

  // Stops the process with a message naming the missing key and where it is read.
  static SupabaseManager& shared();

  BackendClient& client() { return *client_; }

  // The signed-in user's storage folder: the user id in lower case, or "anonymous".
  QString userFolder() const { return folderOf(*client_); }
  static QString folderOf(const BackendClient& client);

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
};

}  // namespace lumora
