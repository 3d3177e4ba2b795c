/*
 * Gathers the addresses of the outside services from configuration into one value. load() turns
 * each host into a URL, drops and logs what it cannot use, and leaves the matching field empty;
 * shared() keeps one such result for the whole process.
 */
#include "cloud/backend/CloudAddresses.h"

#include "cloud/backend/BackendAddress.h"
#include "cloud/backend/SupabaseManager.h"
#include "core/Log.h"

namespace lumora {

namespace {

void logMissing(const QString& key, const QString& feature) {
  logLine(QStringLiteral("☁️ %1 absent de la configuration : pas de %2.").arg(key, feature));
}

}  // namespace

// A scheme is required: a bare "push.example" parses as a path with no host and is refused.
std::optional<QUrl> CloudAddresses::pushServerAddress(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return std::nullopt;
  if (url.scheme() == QLatin1String("https")) return url;
  const QString authority = url.port() < 0 ? url.host() : QStringLiteral("%1:%2").arg(url.host()).arg(url.port());
  if (url.scheme() == QLatin1String("http") && isLoopbackHost(authority)) return url;
  return std::nullopt;
}

QString CloudAddresses::photoPage(const QUrl& site, const QString& accountFolder, const QString& photoID) {
  return site.toString(QUrl::StripTrailingSlash) + QStringLiteral("/p/") + accountFolder + u'/' + photoID;
}

CloudAddresses CloudAddresses::load(const QProcessEnvironment& environment, const QString& settingsFile) {
  const auto value = [&](const char* key) {
    return SupabaseManager::loadString(QLatin1String(key), environment, settingsFile);
  };
  CloudAddresses addresses;
  addresses.site = serviceAddress(value("SITE_HOST").value_or(defaultSiteHost));
  logLine(QStringLiteral("☁️ Site de l'opérateur : ") + addresses.site.toString());

  // An absent key returns none without a word, leaving the log line to the caller; a value that
  // yields no host is logged here by its key.
  const auto hostAddress = [&](const char* key) -> std::optional<QUrl> {
    const auto host = value(key);
    if (!host) return std::nullopt;
    const QUrl url = serviceAddress(*host);
    if (url.isValid() && !url.host().isEmpty()) return url;
    logLine(QStringLiteral("☁️ %1 ignoré : ce n'est pas un nom d'hôte.").arg(QLatin1String(key)));
    return std::nullopt;
  };
  addresses.probe = hostAddress("PROBE_HOST");
  if (!addresses.probe) logMissing(QStringLiteral("PROBE_HOST"), QStringLiteral("sonde de connexion"));

  const char* const echoKeys[] = {"IP_ECHO_HOST_1", "IP_ECHO_HOST_2", "IP_ECHO_HOST_3"};
  // Paired with echoKeys by index, so a path stays with its key even when others are absent: with
  // only IP_ECHO_HOST_2 set, the list holds one address, ending in "/ip".
  const char* const echoPaths[] = {"/", "/ip", "/"};
  for (int i = 0; i < 3; ++i) {
    auto echo = hostAddress(echoKeys[i]);
    if (!echo) continue;
    echo->setPath(QLatin1String(echoPaths[i]));
    addresses.ipEchoServices.append(*echo);
  }
  if (addresses.ipEchoServices.isEmpty())
    logMissing(QStringLiteral("IP_ECHO_HOST_1-3"), QStringLiteral("recherche de l'adresse IP publique"));

  if (const auto push = value("PUSH_SERVER_URL")) {
    addresses.pushServer = pushServerAddress(*push);
    if (!addresses.pushServer)
      logLine(
          QStringLiteral("☁️ PUSH_SERVER_URL ignoré : une adresse https, ou http sur cette machine seulement."));
  } else {
    logMissing(QStringLiteral("PUSH_SERVER_URL"), QStringLiteral("serveur de notifications par défaut"));
  }
  return addresses;
}

const CloudAddresses& CloudAddresses::shared() {
  // A static local is initialised once, even with several threads calling, so later changes to the
  // environment or the settings file have no effect until the next launch.
  static const CloudAddresses addresses =
      load(QProcessEnvironment::systemEnvironment(), SupabaseManager::settingsFilePath());
  return addresses;
}

}  // namespace lumora
