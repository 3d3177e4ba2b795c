/*
 * Builds the process-wide backend client from the configured host and key and attaches a realtime
 * client to it. shared() does so on first use, taking each value through requireString(), which
 * relies on loadString() and ends the process when neither source has one.
 */
#include "cloud/backend/SupabaseManager.h"

#include "cloud/backend/BackendAddress.h"
#include "cloud/backend/CloudAddresses.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "core/SecureStore.h"
#include "core/SharedInstances.h"

#include <QSettings>
#include <QStandardPaths>

namespace lumora {

SupabaseManager& SupabaseManager::shared() {
  // The lambda runs on the first call only, so later changes to the environment or the settings
  // file do not reach this client.
  static SupabaseManager& manager = SharedInstances::keep(std::unique_ptr<SupabaseManager>(new SupabaseManager([] {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString file = settingsFilePath();
    const QString host = requireString(QStringLiteral("SUPABASE_HOST"), environment, file);
    const QString key = requireString(QStringLiteral("SUPABASE_ANON_KEY"), environment, file);
    return std::make_unique<BackendClient>(serviceAddress(host), key, SecureStore::shared(), Clock::system());
  }())));
  return manager;
}

// realtime_ keeps a reference to *client_, and its destructor calls the backend to stop observing
// the session. client_ must therefore stay declared first, so that it is built before realtime_
// and destroyed after it.
SupabaseManager::SupabaseManager(std::unique_ptr<BackendClient> client)
    : client_(std::move(client)), realtime_(std::make_unique<RealtimeClient>(*client_, Scheduler::shared())) {}

SupabaseManager::~SupabaseManager() = default;

QString SupabaseManager::folderOf(const BackendClient& client) {
  const auto& userID = client.currentUserID();
  return userID ? userID->toLower() : QStringLiteral("anonymous");
}

QUrl SupabaseManager::siteAddress() {
  return CloudAddresses::shared().site;
}

QString SupabaseManager::settingsFilePath() {
  const QString overridden = qEnvironmentVariable("LUMORA_BACKEND_CONFIG");
  if (!overridden.isEmpty()) return overridden;
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/backend.ini");
}

std::optional<QString> SupabaseManager::loadString(const QString& key, const QProcessEnvironment& environment,
                                                   const QString& settingsFile) {
  const QString fromEnvironment = environment.value(key);
  // A variable that is set but empty counts as missing, so the settings file is still consulted.
  if (!fromEnvironment.isEmpty()) return fromEnvironment;
  const QString fromFile = QSettings(settingsFile, QSettings::IniFormat).value(key).toString();
  if (!fromFile.isEmpty()) return fromFile;
  return std::nullopt;
}

QString SupabaseManager::requireString(const QString& key, const QProcessEnvironment& environment,
                                       const QString& settingsFile) {
  if (auto value = loadString(key, environment, settingsFile)) return *value;
  const QString message =
      QStringLiteral("❌ Clé '%1' absente de la configuration. La définir dans l'environnement ou dans %2.")
          .arg(key, settingsFile);
  logLine(message);
  // qFatal() does not return, which is why no value follows it.
  qFatal("%s", qPrintable(message));
}

}  // namespace lumora
