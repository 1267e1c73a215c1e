#pragma once

#include <gtest/gtest.h>

#include <string>

namespace orvell {

/// Fails the test unless `action` throws an `E` that reads exactly `message`.
template <class E>
void ExpectError(const auto& action, const std::string& message) {
  try {
    action();
    ADD_FAILURE() << "no error, where one should read: " << message;
  } catch (const E& error) {
    EXPECT_EQ(error.what(), message);
  }
}

}  // namespace orvell
