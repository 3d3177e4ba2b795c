#include "cloud/backend/BackendClient.h"

#include "core/Log.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

// Until the network side is wired, a table update is told in the log, values left out.
TEST(BackendClientTest, TableUpdateIsLoggedWithoutItsValues) {
  BackendClient client(QUrl(QStringLiteral("https://backend.test")), QStringLiteral("key"));
  LogCapture log;
  client.update(QStringLiteral("events"), QJsonObject{{QStringLiteral("print_count"), 12}}, QStringLiteral("id"),
                QStringLiteral("E-1"));
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("☁️ Mise à jour de la table events (id = E-1, 1 champ(s)) non "
                                                    "envoyée : client du backend pas encore relié")});
}

}  // namespace
}  // namespace lumora
