/*
 * Checks IPv4 lookup of host names, the format of the local address and the reported OS version.
 */
#include "platform/os/LocalAddress.h"
#include "platform/os/OsVersion.h"

#include <regex>

#include <gtest/gtest.h>

namespace vn {
namespace {

bool isDottedQuad(const std::string& text) {
  static const std::regex quad(R"((\d{1,3})\.(\d{1,3})\.(\d{1,3})\.(\d{1,3}))");
  std::smatch m;
  if (!std::regex_match(text, m, quad)) return false;
  for (int i = 1; i <= 4; ++i)
    if (std::stoi(m[i]) > 255) return false;
  return true;
}

TEST(LocalAddress, ResolvesNamesToTheirFirstIPv4Address) {
  EXPECT_EQ(ipv4OfHost("192.0.2.17"), "192.0.2.17");
  EXPECT_TRUE(ipv4OfHost("localhost").starts_with("127.")) << ipv4OfHost("localhost");
}

// An empty host name gives the loopback address rather than an error.
TEST(LocalAddress, MissingHostNameGivesTheLoopbackAddress) { EXPECT_EQ(ipv4OfHost(""), "127.0.0.1"); }

TEST(LocalAddress, LocalAddressIsDottedDecimal) {
  std::string ip = localIPv4();
  EXPECT_TRUE(isDottedQuad(ip)) << ip;
}

TEST(OsVersion, ReportsTheNtFamily) {
  OsVersion v = currentOsVersion();
  EXPECT_EQ(v.platformId, platformNT);
  // Expects the NT platform ID and a major version of at least 5.
  EXPECT_GE(v.major, 5u);
}

}  // namespace
}  // namespace vn
