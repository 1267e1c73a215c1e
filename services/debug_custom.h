#pragma once

namespace orvell::sdk {

/// The services layer's own debug log. Messages are passed to it; none has an effect.
struct DebugCustom {
  static constexpr bool IsLogBug = true;

  static void Log(const auto&... /*values*/) {}
  static void LogWarning(const auto&... /*values*/) {}
  static void LogError(const auto&... /*values*/) {}
  static void LogColor(const auto&... /*values*/) {}
  static void LogJson(const auto&... /*values*/) {}
  static void LogColorJson(const auto&... /*values*/) {}
  static void LogErrorJson(const auto&... /*values*/) {}
};

}  // namespace orvell::sdk
