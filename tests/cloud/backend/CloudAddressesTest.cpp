/*
 * Checks how the backend's addresses are put together from a process environment and an ini file,
 * and what is logged along the way. A table of cases runs `CloudAddresses::load` against one
 * shared file and compares the addresses and the log lines with the expected ones. A last call
 * names a file that was not written, to show what remains when both sources are empty.
 */
#include "cloud/backend/CloudAddresses.h"
#include "core/Log.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(CloudAddressesTest, EachAddressComesFromTheEnvironmentOrTheFileAndAMissingOneSaysSo) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("backend.ini"));
  {
    // The inner scope matters: QSettings writes its pending values at the latest when destroyed,
    // so the file is complete before `load` reads it.
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(QStringLiteral("PROBE_HOST"), QStringLiteral("probe.example.org"));
    // The file holds just the second echo host. With hosts 1 and 3 set in the environment, the
    // expected list is 1, 2, 3: the number sets the order, not the source.
    settings.setValue(QStringLiteral("IP_ECHO_HOST_2"), QStringLiteral("echo.example.org"));
  }
  struct Case {
    const char* name;
    QList<std::pair<QString, QString>> environment;
    QUrl site;
    std::optional<QUrl> probe;
    QList<QUrl> echoes;
    std::optional<QUrl> push;
    // Compared as a whole, so an extra, missing or reordered line fails the case.
    QStringList lines;
  };
  const QString siteLine = QStringLiteral("☁️ Site de l'opérateur : ");
  const QString noPush =
      QStringLiteral("☁️ PUSH_SERVER_URL absent de la configuration : pas de serveur de notifications par défaut.");
  // Hosts come without a scheme: `probe.example.org` is expected as https, `localhost:54321` as
  // http. PROBE_HOST stands in both sources in the second case, and the environment wins.
  const Case cases[] = {
      {"the file alone",
       {},
       QUrl(QStringLiteral("https://lumora.app")),
       QUrl(QStringLiteral("https://probe.example.org")),
       {QUrl(QStringLiteral("https://echo.example.org/ip"))},
       std::nullopt,
       {siteLine + QStringLiteral("https://lumora.app"), noPush}},
      {"the development backend on this machine",
       {{QStringLiteral("SITE_HOST"), QStringLiteral("localhost:54321")},
        {QStringLiteral("PROBE_HOST"), QStringLiteral("localhost:54321")},
        {QStringLiteral("IP_ECHO_HOST_1"), QStringLiteral("127.0.0.1:54321")},
        {QStringLiteral("IP_ECHO_HOST_3"), QStringLiteral("[::1]:54321")},
        {QStringLiteral("PUSH_SERVER_URL"), QStringLiteral("http://localhost:54321/ntfy")}},
       QUrl(QStringLiteral("http://localhost:54321")),
       QUrl(QStringLiteral("http://localhost:54321")),
       {QUrl(QStringLiteral("http://127.0.0.1:54321/")), QUrl(QStringLiteral("https://echo.example.org/ip")),
        QUrl(QStringLiteral("http://[::1]:54321/"))},
       QUrl(QStringLiteral("http://localhost:54321/ntfy")),
       {siteLine + QStringLiteral("http://localhost:54321")}},
      {"a push server in clear over the network is refused",
       {{QStringLiteral("PUSH_SERVER_URL"), QStringLiteral("http://ntfy.example.org")}},
       QUrl(QStringLiteral("https://lumora.app")),
       QUrl(QStringLiteral("https://probe.example.org")),
       {QUrl(QStringLiteral("https://echo.example.org/ip"))},
       std::nullopt,
       {siteLine + QStringLiteral("https://lumora.app"),
        QStringLiteral("☁️ PUSH_SERVER_URL ignoré : une adresse https, ou http sur cette machine seulement.")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QProcessEnvironment environment;
    for (const auto& [key, value] : c.environment) environment.insert(key, value);
    // Made anew for each case and before `load`, so lines from one case don't count in the next.
    LogCapture log;
    const CloudAddresses addresses = CloudAddresses::load(environment, file);
    EXPECT_EQ(addresses.site, c.site);
    EXPECT_EQ(addresses.probe, c.probe);
    EXPECT_EQ(addresses.ipEchoServices, c.echoes);
    EXPECT_EQ(addresses.pushServer, c.push);
    EXPECT_EQ(log.lines(), c.lines);
  }

  LogCapture log;
  // The site still has its default, while the three echo hosts share a single line when none is
  // set.
  const CloudAddresses none = CloudAddresses::load({}, folder.filePath(QStringLiteral("absent.ini")));
  EXPECT_FALSE(none.probe);
  EXPECT_TRUE(none.ipEchoServices.isEmpty());
  EXPECT_EQ(log.lines(),
            (QStringList{siteLine + QStringLiteral("https://lumora.app"),
                         QStringLiteral("☁️ PROBE_HOST absent de la configuration : pas de sonde de connexion."),
                         QStringLiteral("☁️ IP_ECHO_HOST_1-3 absent de la configuration : pas de recherche de l'adresse IP "
                                        "publique."),
                         noPush}));
}

}  // namespace
}  // namespace lumora
