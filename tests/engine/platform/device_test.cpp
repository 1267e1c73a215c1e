/*
 * Checks that Device::OpenUrl answers false for file paths, other schemes, and web addresses that
 * contain a space or a line break.
 */
#include "engine/platform/device.h"

#include <gtest/gtest.h>

namespace orvell {
namespace {

TEST(DeviceTest, OnlyPlainWebAddressesAreOpened) {
  for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "",
                              "https://example.org/a b", "https://example.org/\n--help", "ftp://example.org"}) {
    EXPECT_FALSE(Device::OpenUrl(address)) << address;
  }
}

}  // namespace
}  // namespace orvell
