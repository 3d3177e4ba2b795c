/*
 * Checks that serviceAddress picks http for loopback hosts and https for the others, with the port
 * kept.
 */
#include "cloud/backend/BackendAddress.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(BackendAddressTest, HostsOnThisMachineOverHttpEveryOtherOverHttps) {
  // The last two only start like a loopback host, so a prefix test would send them over http; a
  // bare ::1 must gain brackets to be a valid URL host.
  const std::pair<const char*, const char*> cases[] = {
      {"localhost", "http://localhost"},
      {"LOCALHOST:54321", "http://localhost:54321"},
      {"127.0.0.1:54321", "http://127.0.0.1:54321"},
      {"127.8.9.10", "http://127.8.9.10"},
      {"::1", "http://[::1]"},
      {"[::1]:8080", "http://[::1]:8080"},
      {"lumora.app", "https://lumora.app"},
      {"abcd.supabase.co", "https://abcd.supabase.co"},
      {"example.com:8443", "https://example.com:8443"},
      {"10.0.0.2", "https://10.0.0.2"},
      {"localhost.example.com", "https://localhost.example.com"},
      {"127.0.0.1.example.com", "https://127.0.0.1.example.com"},
  };
  for (const auto& [host, address] : cases) {
    SCOPED_TRACE(host);
    EXPECT_EQ(serviceAddress(QString::fromLatin1(host)), QUrl(QString::fromLatin1(address)));
  }
}

}  // namespace
}  // namespace lumora
